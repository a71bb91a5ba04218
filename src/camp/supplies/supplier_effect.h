#pragma once

#include <memory>
#include <string>

#include "config/rows_fwd.h"
#include "engine/io/newer_fields.h"
#include "rules/ids.h"

namespace velkaro {

class Healther;
class JsonArchive;

// A supply at work in a survivor.
class SupplierEffect {
 public:
  // Of one unit.
  static SupplierEffect CreateEffect(SupplyId supply);

  SupplyId SupplierId() const { return SupplyId{_supplierId}; }
  const cfg::Supplies& SupplierData() const;
  // The key that it is held under in a fight.
  std::string EffectKey(const Healther& unit) const;

  // Nights left, or revivals. An effect that starts with none is for good, and is never stored.
  int RemainNum() const { return _remainNum; }
  void SetRemainNum(int remainNum) { _remainNum = remainNum; }
  void ReduceNum() { --_remainNum; }
  bool IsTemporary() const { return _remainNum > 0; }

  void Serialize(JsonArchive& archive);
  void Validate() const;

 private:
  std::string _supplierId;
  int _remainNum = 0;
  // Part of the saved form, but no rule reads them
  std::string _overlayId;
  std::string _overlayVal;
  NewerFields _newerFields;
};

using SupplierEffectPtr = std::shared_ptr<SupplierEffect>;

}  // namespace velkaro
