#include "skills/props/yi_zhi_ji_effect.h"

#include "combat/healther_controller.h"
#include "skills/props/fumes.h"

namespace velkaro {
namespace {

constexpr Fumes kPurpleFumes{"YiZhi", "紫色", "紫色消失"};
// Tallies, unlike effect objects, last through a unit's dying, when its last skill may be due.
constexpr std::string_view kHolderCount = "YiZhi";

// Tells whether any key holds the suppression afterwards.
bool Hold(HealtherController& unit, std::string_view key, bool holds) {
  const std::string holder = fmt::format("{}:{}", kHolderCount, key);
  const int change = (holds ? 1 : 0) - unit.UserDataInt(holder);
  unit.AddUserDataInt(holder, change);
  unit.AddUserDataInt(kHolderCount, change);
  return unit.UserDataInt(kHolderCount) > 0;
}

}  // namespace

void YiZhiJiEffect::OnEffect(const EffectTag& tag, HealtherController& unit) {
  Hold(unit, tag.key, true);
  unit.GetHealther()->SetIsSkillInvalid(true);
  kPurpleFumes.Wrap(unit);
}

void YiZhiJiEffect::OnRemoveEffect(const EffectTag& tag, HealtherController& unit) {
  if (Hold(unit, tag.key, false)) return;
  unit.GetHealther()->SetIsSkillInvalid(false);
  kPurpleFumes.Disperse(unit);
}

}  // namespace velkaro
