#pragma once

#include "rules/effect_hooks.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {

// The adder's venom (DuYe) slows its victim's attacks for a while, and its own all night.
class DuYeSkillHandler final : public ZombieSkillHandler, public EffectModifier {
 public:
  using ZombieSkillHandler::ZombieSkillHandler;

  void OnCauseDamage(DamageContext& hit) override;
  // Both the skill's hook and the modifier's.
  void OnModifyAttackCd(Healther&, FloatNumeric& seconds) override;
  void OnRemoveEffect(const std::string& key, HealtherController& victim) override;
};

}  // namespace velkaro
