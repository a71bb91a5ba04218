#pragma once

#include "engine/scene/behaviour.h"
#include "rules/effect_hooks.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The crow of death (SiWangWuYa) sprints at the first person near it, blinds what it strikes, and dies.
class SiWangWuYaSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnInit(HealtherController& zombie) override;
  void OnAttack(HealtherController& zombie, HealtherController& target) override;
};

class SiWangWuYaSkillComponent final : public Behaviour {
 public:
  void Set(HealtherController& crow, const cfg::Zombie& zombieData);
  // Of several, the first that is due kills it.
  void SetDelayDead(float delay);

 private:
  void Sprint(const cfg::Zombie& zombieData);
  void DelayDead();

  Ref<HealtherController> _healtherController;
};

// The sprint's speed, on which whatever else speeds or slows the crow works, whether it came before the
// sprint or after. Once begun, the sprint is no longer a skill in use: suppressing the crow's skills leaves
// it running.
class SiWangWuYaSprintModifier final : public EffectModifier {
 public:
  explicit SiWangWuYaSprintModifier(float speed) : _speed(speed) {}

  void OnModifyMoveSpeed(Healther& crow, FloatNumeric& speed) override;

 private:
  float _speed;
};

}  // namespace velkaro
