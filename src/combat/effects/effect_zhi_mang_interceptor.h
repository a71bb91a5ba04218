#pragma once

#include "rules/effect_hooks.h"

namespace velkaro {

// Blindness (ZhiMang): each hit that the unit deals may miss.
class EffectZhiMangInterceptor final : public EffectInterceptor {
 public:
  // The chance is from 0 to 1.
  explicit EffectZhiMangInterceptor(float pct) : _pct(pct) {}

  void OnEffect(const EffectTag& tag, HealtherController& unit) override;
  void OnRemoveEffect(const EffectTag& tag, HealtherController& unit) override;
  void OnModifyDamageEx(const EffectTag&, HealtherController& unit, DamageContext& hit) override;

 private:
  float _pct;
};

}  // namespace velkaro
