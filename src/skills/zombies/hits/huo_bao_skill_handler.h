#pragma once

#include "rules/healther_skill_handler.h"

namespace velkaro {

// A hot temper (HuoBao): every hit, even one that misses, adds a hundredth to attack and defence.
class HuoBaoSkillHandler final : public HealtherSkillHandler {
 public:
  void OnDamage(DamageContext& hit) override;
  float OnModifyAttack(HealtherController& zombie, float attack) override;
  float OnModifyDefense(HealtherController& zombie, float defense) override;
};

}  // namespace velkaro
