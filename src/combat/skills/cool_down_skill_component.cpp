#include "combat/skills/cool_down_skill_component.h"

#include "combat/healther_controller.h"
#include "rules/healther.h"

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
  _isWatchTriggerSkill = !IsEnabled() || IsDoomed() || IsHeldZombie() || !OnTriggerSkill();
  if (!_isWatchTriggerSkill) After(_coolDown, &CoolDownSkillComponent::TriggerSkill);
}

// Otherwise a crowd kept stunned by a survivor's hammer could heal itself for ever, and the night never end.
bool CoolDownSkillComponent::IsHeldZombie() const {
  return _zombieData && _healtherController->GetHealther()->HasFightStatus(EffectFightStatusEnum::DingShen);
}

}  // namespace velkaro
