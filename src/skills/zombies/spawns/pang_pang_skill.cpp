/*
 * The skill animation serves as the death animation, and its event sets off the blast. Players and
 * dummies in the circle each lose a share of their own full health.
 */
#include "skills/zombies/spawns/pang_pang_skill.h"

#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"
#include "rules/table_helper.h"
#include "skills/zombies/skill_performance.h"

namespace velkaro {

void PangPangSkillHandler::OnInit(HealtherController& zombie) { zombie.SetDeadAnimName(kSkillAnim); }

void PangPangSkillHandler::OnDeadAnimEvent(HealtherController& zombie, std::string_view) {
  PlaySkillAudio(_zombieData);
  const float share = ParseFloat(_zombieData.SkillParam0);
  // The row gives the radius in pixels.
  const float radius = TableHelper::ParamPxToFloatUnit(_zombieData.SkillParam1);
  for (const auto& victim : GameUtils::UnitsInCircle(zombie.Position(), radius, kPlayerLayer | kDummyLayer)) {
    const HealtherPtr unit = victim->GetHealther();
    // Reckoned from full health, not from what is left: a share of 0.3 deals 60 to a unit of 200
    // and 300 to one of 1000.
    victim->OnDamage(
        DamageContext(zombie.GetHealther(), unit, share * static_cast<float>(unit->FinalInitHealth())));
  }
}

}  // namespace velkaro
