#pragma once

#include "config/rows_fwd.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {

// The roadblock takes less from those who shoot. What buildings and props deal is not lessened.
class ReduceRemoteDamageSkillHandler final : public HealtherSkillHandler {
 public:
  explicit ReduceRemoteDamageSkillHandler(const cfg::Zombie& kind);

  void OnDamage(DamageContext& hit) override;

 private:
  float _reduceDamagePercent;
};

// The tyre man does the same with those who fight hand to hand (JinZhan).
class ReduceJinZhanDamageSkillHandler final : public HealtherSkillHandler {
 public:
  explicit ReduceJinZhanDamageSkillHandler(const cfg::Zombie& kind);

  void OnDamage(DamageContext& hit) override;

 private:
  float _reduceDamagePercent;
};

}  // namespace velkaro
