/*
 * Builds an effect from its supply's table row, then saves and checks it. The effect holds the
 * supply's id and looks the row up at each call.
 */
#include "camp/supplies/supplier_effect.h"

#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"
#include "rules/healther.h"

namespace velkaro {

SupplierEffect SupplierEffect::CreateEffect(SupplyId supply) {
  SupplierEffect effect;
  effect._supplierId = supply.String();
  const std::string& nights = effect.SupplierData().Param1;
  // An empty `Param1` gives 0, so the effect is for good; "3" gives three nights or revivals.
  effect._remainNum = nights.empty() ? 0 : ParseInt(nights);
  return effect;
}

const cfg::Supplies& SupplierEffect::SupplierData() const { return Tables().TbSupplies[_supplierId]; }

std::string SupplierEffect::EffectKey(const Healther& unit) const {
  // Two effects of one supply on the same unit share this key.
  return fmt::format("supplier-{}-{}", _supplierId, unit.Id());
}

void SupplierEffect::Serialize(JsonArchive& archive) {
  archive.Field("_supplierId", _supplierId);
  archive.Field("_remainNum", _remainNum);
  archive.Field("_overlayId", _overlayId);
  archive.Field("_overlayVal", _overlayVal);
  archive.KeepUnknown(_newerFields);
}

void SupplierEffect::Validate() const {
  SupplierData();
  RequireAmounts("What is left of a supply", {_remainNum});
}

}  // namespace velkaro
