/*
 * Hits on survivors add to a counter kept on the victim, so several of these zombies charge the
 * same one. At the threshold the counter is dropped, and the victim is marked, disarmed and held
 * still until its shock animation ends.
 */
#include "skills/zombies/hits/zombie28_skill_handler.h"

#include <utility>

#include "camp/survivors/survivor_inst.h"
#include "combat/effects/effect_remove_weapon_modifier.h"
#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

constexpr std::string_view kKey = EffectRemoveWeaponModifier::kKey;
constexpr std::string_view kShockAnim = "遭受电击";

void Jolt(HealtherController& victim) {
  victim.SetStop(kKey, true);
  const AnimationEntryPtr shock = victim.PlayTempAnim(kShockAnim);
  // With no animation nothing would call recover, so the stop is lifted here.
  if (!shock) return victim.SetStop(kKey, false);
  // An animation that is over is still interrupted by the next, which may be a new shock with its own stop.
  const Action recover(victim, [&victim, isOver = std::make_shared<bool>(false)] {
    // Both signals hold the action, so the flag is shared between them.
    if (!std::exchange(*isOver, true)) victim.SetStop(kKey, false);
  });
  shock->OnComplete.Connect(recover);
  shock->OnInterrupt.Connect(recover);
}

}  // namespace

void Zombie28SkillHandler::OnCauseDamage(DamageContext& hit) {
  HealtherController* victim = hit.ToHealtherController();
  if (!victim || !hit.to->Is<SurvivorInst>()) return;
  const int charge = hit.to->AddFightCounter(kKey, ParseInt(_zombieData.SkillParam0));
  // With a step of 1 and a threshold of 3, two hits end here and the third shocks.
  if (charge < ParseInt(_zombieData.SkillParam1)) return;

  PlaySkillAudio(_zombieData);
  hit.to->RemoveFightCounter(kKey);
  hit.to->AddFightStatus(EffectFightStatusEnum::DianJi, kKey);
  EffectRemoveWeaponModifier::Disarm(*hit.to, ParseFloat(_zombieData.SkillParam2));
  Jolt(*victim);
}

}  // namespace velkaro
