/*
 * Stuns a unit with a `DingShen` status and a stop, both entered under the effect's own key, so
 * that ending one stun withdraws only its own entries.
 */
#include "combat/effects/effect_vertigo.h"

#include "combat/healther_controller.h"

namespace velkaro {
namespace {

constexpr std::string_view kStars = "vertigo";
constexpr Vec2 kStarsPlace{0, 1};

}  // namespace

void EffectVertigo::OnEffect(const EffectTag& tag, HealtherController& unit) {
  // The stars have one object key for all stuns, so they follow the result of the status call; the
  // stop is set either way.
  if (unit.GetHealther()->AddFightStatus(EffectFightStatusEnum::DingShen, tag.key)) {
    unit.AddEffectObject(kStars, "Prefabs/Game/Effect/Vertigo").SetLocalPosition(kStarsPlace);
  }
  unit.SetStop(tag.key, true);
}

void EffectVertigo::OnRemoveEffect(const EffectTag& tag, HealtherController& unit) {
  if (unit.GetHealther()->RemoveFightStatus(EffectFightStatusEnum::DingShen, tag.key)) {
    unit.RemoveEffectObject(kStars);
  }
  unit.SetStop(tag.key, false);
}

}  // namespace velkaro
