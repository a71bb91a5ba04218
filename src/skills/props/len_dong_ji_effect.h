#pragma once

#include "combat/healther_controller.h"

namespace velkaro {

// The flash freezer: the unit is frozen to the spot.
class LenDongJiEffect final : public EffectInterceptor {
 public:
  void OnEffect(const EffectTag&, HealtherController& unit) override { unit.SetFrozen(true); }
  void OnRemoveEffect(const EffectTag&, HealtherController& unit) override { unit.SetFrozen(false); }
};

}  // namespace velkaro
