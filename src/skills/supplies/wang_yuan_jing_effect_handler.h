#pragma once

#include "camp/supplies/supplier_effect_handler.h"

namespace velkaro {

// Binoculars (WangYuanJing) lengthen a survivor's reach.
class WangYuanJingEffectHandler final : public SupplierEffectHandler {
 public:
  void OnModifyAttackRange(const SurvivorInst&, const SupplierEffect& effect,
                           FloatNumeric& range) const override;
};

}  // namespace velkaro
