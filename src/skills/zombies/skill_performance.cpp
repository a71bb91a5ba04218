#include "skills/zombies/skill_performance.h"

#include "combat/healther_attack_ai.h"
#include "engine/anim/skeleton.h"
#include "night/fight_manager.h"

namespace velkaro {

void WhenOver(HealtherController& zombie, const AnimationEntryPtr& animation, Action action) {
  const auto pending = std::make_shared<Action>(std::move(action));
  const Action once(&zombie, [&zombie, pending] {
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
  WhenOver(zombie, animation,
           {&zombie, [&zombie, key = std::string(stopKey)] { zombie.SetStop(key, false); }});
  return animation;
}

void RejoinFight(HealtherController& zombie) {
  zombie.GetHealther()->SetIsFight(true);
  std::vector<HealtherPtr> units = Fight().ZombieTargets();
  units.push_back(zombie.GetHealther());
  for (const HealtherPtr& unit : units) {
    const HealtherController* figure = unit->Controller();
    if (figure && figure->AttackAI()) figure->AttackAI()->CheckAttackSoon();
  }
}

}  // namespace velkaro
