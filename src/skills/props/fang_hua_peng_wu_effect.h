#pragma once

#include "rules/effect_hooks.h"

namespace velkaro {

// The hazmat spray: normal attacks on the survivor do nothing, but skills still hurt.
class FangHuaPengWuEffect final : public EffectInterceptor,
                                  public std::enable_shared_from_this<FangHuaPengWuEffect> {
 public:
  void OnEffect(const EffectTag& tag, HealtherController& unit) override;
  void OnRemoveEffect(const EffectTag& tag, HealtherController& unit) override;
  void OnModifyDamageEx(const EffectTag& tag, HealtherController& unit, DamageContext& hit) override;
};

}  // namespace velkaro
