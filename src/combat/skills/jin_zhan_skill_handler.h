#pragma once

#include "engine/core/random.h"
#include "rules/effect_hooks.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {

// Broken armour (PoFang): half the defence, and a mark to show it.
class PoFangEffectInterceptor final : public EffectInterceptor {
 public:
  void OnEffect(const EffectTag&, HealtherController& unit) override;
  void OnRemoveEffect(const EffectTag&, HealtherController& unit) override;
  void OnModifyDefense(const EffectTag&, HealtherController&, FloatNumeric& defense) override;
};

// What fighting hand to hand (JinZhan) brings: about every other blow is blocked, and each that is dealt
// breaks the victim's armour for a while.
class JinZhanSkillHandler : public HealtherSkillHandler {
 public:
  JinZhanSkillHandler();

  void OnDamage(DamageContext& hit) override;
  void OnCauseDamageAfter(DamageContext& hit, int damage) override;

 private:
  RandomStream _random;
  std::shared_ptr<EffectInterceptor> _effectInterceptor = std::make_shared<PoFangEffectInterceptor>();
};

}  // namespace velkaro
