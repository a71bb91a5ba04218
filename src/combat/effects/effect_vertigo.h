#pragma once

#include "rules/effect_hooks.h"

namespace velkaro {

// A stun: the unit neither walks nor strikes, and stars circle its head.
class EffectVertigo final : public EffectInterceptor {
 public:
  void OnEffect(const EffectTag& tag, HealtherController& unit) override;
  void OnRemoveEffect(const EffectTag& tag, HealtherController& unit) override;
};

}  // namespace velkaro
