/*
 * Charges a zombie a share of its own maximum health for each attack, as damage from itself to
 * itself.
 */
#include "skills/zombies/hits/fu_rou_tou_shou_skill_handler.h"

#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"

namespace velkaro {

void FuRouTouShouSkillHandler::OnAttack(HealtherController& zombie, HealtherController&) {
  PlaySkillAudio(_zombieData);
  const HealtherPtr self = zombie.GetHealther();
  // A share of 0.05 with 200 maximum health costs 10 a throw.
  const float cost = ParseFloat(_zombieData.SkillParam0) * static_cast<float>(self->FinalInitHealth());
  zombie.OnDamage(DamageContext(self, self, cost));
}

}  // namespace velkaro
