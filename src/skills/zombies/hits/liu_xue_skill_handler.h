#pragma once

#include "config/rows_fwd.h"
#include "rules/effect_hooks.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {

// The slasher's cuts bleed (LiuXue), whether or not they land. Each renews the bleeding for its full time.
class LiuXueSkillHandler final : public HealtherSkillHandler, public EffectInterceptor {
 public:
  explicit LiuXueSkillHandler(const cfg::Zombie& kind);

  void OnCauseDamage(DamageContext& hit) override;
  void OnEffect(const EffectTag&, HealtherController& victim) override;
  void OnRemoveEffect(const EffectTag&, HealtherController& victim) override;

 private:
  float _duration;
  float _healthPercent;
};

}  // namespace velkaro
