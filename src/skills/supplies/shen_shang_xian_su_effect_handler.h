#pragma once

#include "camp/supplies/supplier_effect_handler.h"

namespace velkaro {

// Adrenaline (ShenShangXianSu) brings a fallen survivor back.
class ShenShangXianSuEffectHandler final : public SupplierEffectHandler {
 public:
  // Revivals use it up, not nights.
  void OnNightFinish(SurvivorInst&, SupplierEffect&) override {}
};

}  // namespace velkaro
