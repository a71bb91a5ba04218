#pragma once

#include <utility>
#include <vector>

#include "camp/supplies/supplier_effect_handler.h"

namespace velkaro {

struct PropertyConf {
  SurvivorProperty propName;
  float val = 0;
  bool isPercentage = false;  // `val` is a share of the property
};

// A supply that raises some of a survivor's numbers.
class PropertySupplierEffectHandler final : public SupplierEffectHandler {
 public:
  explicit PropertySupplierEffectHandler(std::vector<PropertyConf> confs)
      : _propertyConfs(std::move(confs)) {}

  float OnModifyProperty(const SurvivorInst&, const SupplierEffect&, SurvivorProperty property,
                         float value) const override;

 private:
  std::vector<PropertyConf> _propertyConfs;
};

}  // namespace velkaro
