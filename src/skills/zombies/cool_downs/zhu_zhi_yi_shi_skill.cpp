/*
 * Heals the other zombies in a circle around the physician each time the cool-down skill fires,
 * and shows a ring of the same size. Each zombie that gained health is given the physician's mark
 * for one cool-down, and MayHeal reads that mark to turn other physicians away.
 */
#include "skills/zombies/cool_downs/zhu_zhi_yi_shi_skill.h"

#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "rules/game_utils.h"
#include "rules/healther.h"
#include "rules/table_helper.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {
namespace {

constexpr std::string_view kRingSkeleton = "Skeleton/Zombie/19/zombie19_SkeletonData";
constexpr std::string_view kRingAnim = "技能特效";
constexpr float kDrawnRadius = 1.063072f;
constexpr std::string_view kCareKey = "zs19";

}  // namespace

void ZhuZhiYiShiSkillHandler::OnInit(HealtherController& zombie) {
  zombie.AddEffectComponent<ZhuZhiYiShiSkillComponent>().Set(zombie, _zombieData,
                                                             ParseFloat(_zombieData.SkillParam1));
}

bool ZhuZhiYiShiSkillComponent::OnTriggerSkill() {
  HealtherController& physician = *_healtherController;
  const float radius = TableHelper::ParamPxToFloatUnit(_zombieData->SkillParam2);
  // The ring is drawn with a radius of 1.063072 at scale 1, so twice that radius in the table
  // gives a scale of 2.
  GameUtils::PlaySkeletonEffect(kRingSkeleton, physician.Position() + kFeet, kRingAnim)
      .SetScale(radius / kDrawnRadius);
  PlaySkillAudio(*_zombieData);
  Perform(physician, kSkillAnim);

  const float share = ParseFloat(_zombieData->SkillParam0);
  for (const auto& patient : GameUtils::UnitsInCircle(physician.Position(), radius, kZombieLayer)) {
    Healther& zombie = *patient->GetHealther();
    if (patient.Get() == &physician || !MayHeal(zombie)) continue;
    // Health is compared before and after, since a heal may change nothing.
    const int before = zombie.Health();
    patient->AddHealth(GameUtils::PercentCal(zombie.FinalInitHealth(), share));
    // One that was whole, or is dying, gained nothing and stays free for the others.
    if (zombie.Health() > before) zombie.AddEffectModifier(kCareKey, _care, _coolDown);
  }
  return true;
}

bool ZhuZhiYiShiSkillComponent::MayHeal(const Healther& patient) const {
  const HealtherEffect2* mark = patient.KeyToEffects().Find(std::string(kCareKey));
  // Marks are told apart by the identity of the object, and each physician's component makes its
  // own. Its earlier patients thus stay open to it even if their mark has not yet run out.
  return !mark || mark->effectModifier == _care;
}

}  // namespace velkaro
