#include "combat/skills/cool_down_skill_component.h"

#include "combat/healther_controller.h"

namespace velkaro {

void CoolDownSkillComponent::Set(HealtherController& healtherController, const cfg::Zombie& zombieData,
                                 float coolDown) {
  _zombieData = &zombieData;
  Set(healtherController, coolDown);
}

void CoolDownSkillComponent::Set(HealtherController& healtherController, float coolDown) {
  _healtherController = healtherController;
  _coolDown = coolDown;
  After(_coolDown, &CoolDownSkillComponent::TriggerSkill);
}

void CoolDownSkillComponent::OnPhysicsStep() {
  if (_isWatchTriggerSkill) TriggerSkill();
}

void CoolDownSkillComponent::TriggerSkill() {
  // A doomed one belongs to a unit that has begun to die in this frame.
  _isWatchTriggerSkill = !IsEnabled() || IsDoomed() || !OnTriggerSkill();
  if (!_isWatchTriggerSkill) After(_coolDown, &CoolDownSkillComponent::TriggerSkill);
}

}  // namespace velkaro
