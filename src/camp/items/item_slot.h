#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "camp/items/inventory_item.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

// A stack of equal items in the warehouse.
class ItemSlot {
 public:
  // For loading.
  ItemSlot() = default;
  explicit ItemSlot(int maxStack);

  const std::string& Id() const { return _id; }
  int Num() const { return _num; }
  // The one added last. It is still there once the stack has been used up.
  const ItemPtr& Item() const { return _item; }
  // Holds something that the player has not looked at yet.
  bool HasNew() const { return _hasNew; }
  void SetHasNew(bool hasNew) { _hasNew = hasNew; }
  // When its latest and its first item were made; 0 while it is empty.
  int64_t MaxCreateTime() const { return _maxCreateTime; }
  int64_t MinCreateTime() const { return _minCreateTime; }
  // The charge of each battery in the stack. The last is the next to be used.
  const std::vector<float>& Electrics() const { return _electrics; }

  bool CanAddItem(const InventoryItem& item) const;
  // Gives the units that did not fit.
  int AddItem(const ItemPtr& item, int quantity, bool setNew);
  // Gives the units that it could not supply.
  int ReduceItem(int quantity);

  void Serialize(JsonArchive& archive);
  void Validate() const;

 private:
  bool HoldsBatteries() const;
  void ChargeBatteries(int count);

  std::string _id;
  int _num = 0;
  ItemPtr _item;
  int _maxStack = 0;
  int64_t _maxCreateTime = 0;
  int64_t _minCreateTime = 0;
  bool _hasNew = false;
  std::vector<float> _electrics;
  NewerFields _newerFields;
};

}  // namespace velkaro
