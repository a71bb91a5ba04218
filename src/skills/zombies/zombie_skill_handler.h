#pragma once

#include "config/rows_fwd.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {

// The sound of that kind's skill, once.
void PlaySkillAudio(const cfg::Zombie& kind);

// A zombie's skill that takes its numbers from the row of its kind. It may outlive the zombie.
class ZombieSkillHandler : public HealtherSkillHandler {
 public:
  explicit ZombieSkillHandler(const cfg::Zombie& zombieData) : _zombieData(zombieData) {}

 protected:
  const cfg::Zombie& _zombieData;
};

}  // namespace velkaro
