/*
 * Applies the entries for one property in turn, each to the result of the last.
 */
#include "skills/supplies/property_supplier_effect_handler.h"

namespace velkaro {

float PropertySupplierEffectHandler::OnModifyProperty(const SurvivorInst&, const SupplierEffect&,
                                                      SurvivorProperty property, float value) const {
  for (const PropertyConf& conf : _propertyConfs) {
    // Order counts: 100 plus 10, then 20%, is 132; the other way round, 130.
    if (conf.propName == property) value += conf.isPercentage ? value * conf.val : conf.val;
  }
  return value;
}

}  // namespace velkaro
