#pragma once

#include "camp/supplies/supplier_effect_handler.h"
#include "rules/effect_hooks.h"

namespace velkaro {

// Adrenaline (ShenShangXianSu) brings a fallen survivor back.
class ShenShangXianSuEffectHandler final : public SupplierEffectHandler, public EffectInterceptor {
 public:
  void OnStartFight(HealtherController& survivor, const SupplierEffectPtr& effect) override;
  // Revivals use it up, not nights.
  void OnNightFinish(SurvivorInst&, SupplierEffect&) override {}

  void OnDead(const EffectTag& tag, HealtherController& fallen) override;

 private:
  SupplierEffectPtr _effect;
};

}  // namespace velkaro
