/*
 * A hit marks the victim with the PoFang status and starts a timed effect on it. While that lasts,
 * OnModifyDefense lowers the defence, and its removal clears the status.
 */
#include "skills/zombies/hits/tony_skill_handler.h"

#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

constexpr std::string_view kKey = "tony";

}  // namespace

TonySkillHandler::TonySkillHandler(const cfg::Zombie& kind)
    : ZombieSkillHandler(kind), _defensePct(ParseFloat(kind.SkillParam0)) {}

void TonySkillHandler::OnCauseDamage(DamageContext& hit) {
  HealtherController* victim = hit.ToHealtherController();
  // Without a controller there is nothing to carry the effect, so no status is set that nothing
  // would remove.
  if (!victim) return;
  PlaySkillAudio(_zombieData);
  hit.to->AddFightStatus(EffectFightStatusEnum::PoFang, kKey);
  victim->AddEffect(kKey, ParseFloat(_zombieData.SkillParam1),
                    {SharedAs<EffectInterceptor>(), hit.from->Id()});
}

void TonySkillHandler::OnRemoveEffect(const EffectTag&, HealtherController& victim) {
  victim.GetHealther()->RemoveFightStatus(EffectFightStatusEnum::PoFang, kKey);
}

void TonySkillHandler::OnModifyDefense(const EffectTag&, HealtherController&, FloatNumeric& defense) {
  // The share is negated: a SkillParam0 of 0.2 adds -0.2.
  defense.AddShare(-_defensePct);
}

}  // namespace velkaro
