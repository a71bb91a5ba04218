#pragma once

#include "rules/effect_hooks.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// Tony the barber's scissors take a share off the defence of whatever he snips at, for a while.
class TonySkillHandler final : public ZombieSkillHandler, public EffectInterceptor {
 public:
  explicit TonySkillHandler(const cfg::Zombie& kind);

  void OnCauseDamage(DamageContext& hit) override;
  void OnRemoveEffect(const EffectTag&, HealtherController& victim) override;
  using ZombieSkillHandler::OnModifyDefense;
  void OnModifyDefense(const EffectTag&, HealtherController&, FloatNumeric& defense) override;

 private:
  float _defensePct;
};

}  // namespace velkaro
