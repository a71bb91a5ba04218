/*
 * Slows a victim's attacks through a status and a timed modifier that share one key. The handler
 * is itself the modifier, and when the effect is removed OnRemoveEffect takes the status off too.
 */
#include "skills/zombies/hits/du_ye_skill_handler.h"

#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

constexpr std::string_view kKey = "duye";

}  // namespace

void DuYeSkillHandler::OnCauseDamage(DamageContext& hit) {
  PlaySkillAudio(_zombieData);
  hit.to->AddFightStatus(EffectFightStatusEnum::MaBi, kKey);
  hit.to->AddEffectModifier(kKey, SharedAs<EffectModifier>(), ParseFloat(_zombieData.SkillParam1));
}

void DuYeSkillHandler::OnModifyAttackCd(Healther&, FloatNumeric& seconds) {
  // Dividing lowers the rate by the share: at 0.2, a wait of 2 seconds becomes 2 / 0.8 = 2.5. The
  // share must stay below 1.
  seconds.SetBase(seconds.BaseValue() / (1 - ParseFloat(_zombieData.SkillParam0)));
}

void DuYeSkillHandler::OnRemoveEffect(const std::string&, HealtherController& victim) {
  victim.GetHealther()->RemoveFightStatus(EffectFightStatusEnum::MaBi, kKey);
}

}  // namespace velkaro
