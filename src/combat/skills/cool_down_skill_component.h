#pragma once

#include "combat/skills/healther_skill_component.h"
#include "config/rows_fwd.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class HealtherController;

// A skill that is tried after every cool-down and, if it cannot be used then, at every step until it can. A
// zombie held in place uses none: its skill waits, like the rest of it, until the stun has let go.
class CoolDownSkillComponent : public Behaviour, public IHealtherSkillComponent {
 public:
  // The first try comes one cool-down from now.
  void Set(HealtherController& healtherController, const cfg::Zombie& zombieData, float coolDown);
  // For a skill that is no zombie's.
  void Set(HealtherController& healtherController, float coolDown);
  void SetSkillInvalid(bool invalid) override { SetEnabled(!invalid); }

 protected:
  void OnPhysicsStep() override;

  // Tells whether the skill was used.
  virtual bool OnTriggerSkill() = 0;

  Ref<HealtherController> _healtherController;
  const cfg::Zombie* _zombieData = nullptr;
  float _coolDown = 0;

 private:
  void TriggerSkill();
  bool IsHeldZombie() const;

  bool _isWatchTriggerSkill = false;
};

}  // namespace velkaro
