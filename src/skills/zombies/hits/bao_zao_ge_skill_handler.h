#pragma once

#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The brawler (BaoZaoGe) also hits other zombies, and grows with each such blow.
class BaoZaoGeSkillHandler final : public ZombieSkillHandler {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnCauseDamage(DamageContext& hit) override;
};

}  // namespace velkaro
