#pragma once

#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The live wire's hits charge a survivor up, until a shock knocks the weapon from their hand.
class Zombie28SkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnCauseDamage(DamageContext& hit) override;
};

}  // namespace velkaro
