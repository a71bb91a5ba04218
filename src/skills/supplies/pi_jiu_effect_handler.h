#pragma once

#include "camp/supplies/supplier_effect_handler.h"
#include "rules/effect_hooks.h"

namespace velkaro {

// Beer (PiJiu) takes a share off every hit.
class PiJiuEffectHandler final : public SupplierEffectHandler, public EffectInterceptor {
 public:
  void OnModifyDamage(const EffectTag&, HealtherController&, FloatNumeric& damage) override;
};

}  // namespace velkaro
