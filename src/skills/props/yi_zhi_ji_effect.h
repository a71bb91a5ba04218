#pragma once

#include "rules/effect_hooks.h"

namespace velkaro {

// The suppressant: the unit cannot use its skills. The gas and the darts each hold it under their own key,
// and it wears off with the last.
class YiZhiJiEffect final : public EffectInterceptor {
 public:
  void OnEffect(const EffectTag& tag, HealtherController& unit) override;
  void OnRemoveEffect(const EffectTag& tag, HealtherController& unit) override;
};

}  // namespace velkaro
