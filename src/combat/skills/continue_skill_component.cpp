/*
 * Ties a trigger circle to a skill that lasts a while. Set puts the circle on this object, each of
 * its attacks comes to Trigger, and a timer then calls OnSkillFinish.
 */
#include "combat/skills/continue_skill_component.h"

#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "combat/skills/collider_trigger_attacker.h"
#include "engine/scene/scene.h"
#include "night/zombies/zombie_inst.h"

namespace velkaro {

void ContinueSkillComponent::Set(HealtherController& healtherController) {
  // Must come first, because Zombie() reads it for the radius and the interval below.
  _healtherController = healtherController;
  auto& attacker =
      ColliderTriggerAttacker::AddTo(Self(), TriggerRadius(Zombie()), kPlayerLayer | kDummyLayer);
  _attackInterval = AttackInterval(Zombie());
  OnInitTriggerAttack(attacker);
  // Reads the field at each call, so a skill that changes _attackInterval later alters the next
  // wait.
  attacker.SetAction([this] { return _attackInterval; },
                     [this](const HealtherPtr& target) { Trigger(target); });
}

void ContinueSkillComponent::Trigger(const HealtherPtr& target) {
  _target = target;
  _isTrigger = true;
  OnTrigger(Zombie(), target);
  _finishTimer.Start(ContinueTime(Zombie()), {this, &ContinueSkillComponent::OnSkillFinish});
}

void ContinueSkillComponent::OnDestroy() {
  // When the whole scene goes there is nobody left to release.
  if (!Scene().IsTearingDown()) OnSkillFinish();
}

ZombieInst* ContinueSkillComponent::Zombie() const {
  return _healtherController->GetHealther()->As<ZombieInst>();
}

}  // namespace velkaro
