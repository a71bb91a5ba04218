/*
 * Adds the share in Param0 of the supply's own row to the attack range that it is handed.
 */
#include "skills/supplies/wang_yuan_jing_effect_handler.h"

#include "config/item_rows.h"
#include "engine/core/numbers.h"
#include "rules/float_numeric.h"

namespace velkaro {

void WangYuanJingEffectHandler::OnModifyAttackRange(const SurvivorInst&, const SupplierEffect& effect,
                                                    FloatNumeric& range) const {
  range.AddShare(ParseFloat(effect.SupplierData().Param0));
}

}  // namespace velkaro
