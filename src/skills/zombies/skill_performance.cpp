/*
 * Helpers that tie a zombie's state to an animation. Perform holds the zombie with a stop and
 * leaves it to WhenOver to lift it, and RejoinFight returns a unit to the fight and has the
 * fighters check their attacks.
 */
#include "skills/zombies/skill_performance.h"

#include "combat/healther_attack_ai.h"
#include "engine/anim/skeleton.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_inst.h"

namespace velkaro {

void WhenOver(HealtherController& zombie, const AnimationEntryPtr& animation, Action action) {
  // Shared, because completion and end each get a copy of the action below.
  const auto pending = std::make_shared<Action>(std::move(action));
  const Action once(&zombie, [&zombie, pending] {
    // Taken out before it runs, so a second signal finds nothing left to do.
    const Action due = std::exchange(*pending, {});
    if (!zombie.IsDoomed() && !zombie.GetHealther()->IsDead()) due();
  });
  if (!animation) return once();
  animation->OnComplete.Connect(once);
  // Not within the call that cuts it short, whose own animation the action might replace in turn.
  animation->OnEnd.Connect(&zombie, [once] { CallLater(0, once); });
}

AnimationEntryPtr Perform(HealtherController& zombie, std::string_view animName, std::string_view stopKey) {
  zombie.SetStop(stopKey, true);
  const AnimationEntryPtr animation = zombie.PlayTempAnim(animName);
  // With no animation this lifts the stop before Perform returns null.
  WhenOver(zombie, animation,
           {&zombie, [&zombie, key = std::string(stopKey)] { zombie.SetStop(key, false); }});
  return animation;
}

void RejoinFight(Healther& unit) {
  // Set before the checks below, which are to find the unit fighting.
  unit.SetIsFight(true);
  std::vector<HealtherPtr> fighters = Fight().ZombieTargets();
  fighters.insert(fighters.end(), Fight().Zombies().begin(), Fight().Zombies().end());
  for (const HealtherPtr& fighter : fighters) {
    const HealtherController* figure = fighter->Controller();
    if (figure && figure->AttackAI()) figure->AttackAI()->CheckAttackSoon();
  }
}

}  // namespace velkaro
