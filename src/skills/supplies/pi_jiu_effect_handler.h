/*
 * Lets one object be both the supply's handler and the interceptor that changes the damage.
 */
#pragma once

#include "camp/supplies/supplier_effect_handler.h"
#include "rules/effect_hooks.h"

namespace velkaro {

// Beer (PiJiu) takes a share off every hit until morning.
class PiJiuEffectHandler final : public SupplierEffectHandler, public EffectInterceptor {
 public:
  void OnStartFight(HealtherController& survivor, const SupplierEffectPtr& effect) override;

  void OnEffect(const EffectTag& tag, HealtherController& survivor) override;
  void OnRemoveEffect(const EffectTag& tag, HealtherController& survivor) override;
  void OnModifyDamage(const EffectTag&, HealtherController&, FloatNumeric& damage) override;

 private:
  // Points at the interceptor base but shares ownership of the whole handler, which must therefore
  // already be held by a shared_ptr.
  std::shared_ptr<EffectInterceptor> AsInterceptor() { return {shared_from_this(), this}; }
};

}  // namespace velkaro
