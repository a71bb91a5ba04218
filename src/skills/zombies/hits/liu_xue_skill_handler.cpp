/*
 * A hit on anything but a building starts a timed effect on the victim, with this handler as its
 * interceptor. OnEffect then adds the component that takes health and the LiuXue status, and
 * OnRemoveEffect takes both off again.
 */
#include "skills/zombies/hits/liu_xue_skill_handler.h"

#include "combat/effects/effect_manager.h"
#include "combat/effects/target_providers.h"
#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"
#include "skills/zombies/hits/health_loss_components.h"

namespace velkaro {

LiuXueSkillHandler::LiuXueSkillHandler(const cfg::Zombie& kind)
    : _duration(ParseFloat(kind.SkillParam1)), _healthPercent(ParseFloat(kind.SkillParam0)) {}

void LiuXueSkillHandler::OnCauseDamage(DamageContext& hit) {
  if (hit.to->IsBuild()) return;
  // The victim's id is in the key, so each victim bleeds on its own account, whichever slasher cut
  // it: two slashers that hit unit 7 both use "lx-7".
  EffectManager::Instance().AddEffect("lx-" + hit.to->Id(), std::make_shared<SingleTargetProvider>(hit.to),
                                      SharedAs<EffectInterceptor>(), _duration);
}

void LiuXueSkillHandler::OnEffect(const EffectTag&, HealtherController& victim) {
  victim.AddEffectComponent<LiuXueComponent>().Set(victim, _healthPercent);
  Healther& unit = *victim.GetHealther();
  // OnRemoveEffect must pass this same id to take the status off.
  unit.AddFightStatus(EffectFightStatusEnum::LiuXue, unit.Id());
}

void LiuXueSkillHandler::OnRemoveEffect(const EffectTag&, HealtherController& victim) {
  victim.RemoveEffectComponent<LiuXueComponent>();
  Healther& unit = *victim.GetHealther();
  unit.RemoveFightStatus(EffectFightStatusEnum::LiuXue, unit.Id());
}

}  // namespace velkaro
