#pragma once

#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The carrion pitcher (FuRouTouShou) throws pieces of itself, and each throw costs it health.
class FuRouTouShouSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnAttack(HealtherController& zombie, HealtherController& target) override;
};

}  // namespace velkaro
