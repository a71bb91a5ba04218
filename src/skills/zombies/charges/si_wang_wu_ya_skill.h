#pragma once

#include "engine/scene/behaviour.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The crow of death (SiWangWuYa) sprints at the first person near it, blinds what it strikes, and dies.
class SiWangWuYaSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
  void OnAttack(HealtherController& zombie, HealtherController& target) override;
  // Once it sprints, whatever else speeds or slows it works on its sprint.
  void OnModifyMoveSpeed(HealtherController& zombie, FloatNumeric& speed) override;
};

class SiWangWuYaSkillComponent final : public Behaviour {
 public:
  void Set(HealtherController& crow, const cfg::Zombie& zombieData);
  // Of several, the first that is due kills it.
  void SetDelayDead(float delay);
  bool IsSprinting() const { return _isSprinting; }

 private:
  void Sprint(const cfg::Zombie& zombieData);
  void DelayDead();

  Ref<HealtherController> _healtherController;
  bool _isSprinting = false;
};

}  // namespace velkaro
