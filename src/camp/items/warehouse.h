#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "camp/items/item_slot.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

using SlotPtr = std::shared_ptr<ItemSlot>;

// Everything that the camp owns, in a limited number of stacks. Each change raises `OnWarehouseChange`.
class Warehouse {
 public:
  // For a new run, whose limits are fixed from here on.
  void Initialize(int food, int water);

  // Oldest first.
  const std::vector<SlotPtr>& ItemSlots() const { return _itemSlots; }
  int Num(ItemType type, std::string_view tableId) const;
  int findNumByIdVal(std::string_view uniqueId) const;
  int FoodNum() const { return findNumByIdVal(ItemIdVal::Food); }
  int WaterNum() const { return findNumByIdVal(ItemIdVal::Water); }

  bool HasNew(ItemType type) const;
  void ClearNew(ItemType type);

  // Coins go to the balance, and each further unit of a weapon is a copy. What finds no room is lost.
  void AddItem(ItemPtr item, int num, bool setNew = true);

  // Whether that many more units of it would find stacks. Each unit of a weapon is a stack of its own.
  bool HasRoomFor(const InventoryItem& item, int num = 1) const;
  // Whether that many more units of stacking items, each unit any one of `kinds`, would find stacks however
  // they fall among the kinds.
  bool HasRoomForAnyMix(const std::vector<ItemPtr>& kinds, int num) const;

  // Takes one unit, if there is any.
  void RemoveItem(const InventoryItem& item);
  // These take all or nothing: from every stack of the item, from one stack, and from the item's first stack.
  bool ReduceItem(std::string_view uniqueId, int num);
  bool ReduceItem(SlotPtr slot, int num);
  bool ReduceItem(ItemType type, std::string_view tableId, int num);

  void Serialize(JsonArchive& archive);
  void Validate() const;

 private:
  void Store(const ItemPtr& item, int num, bool setNew);
  void DropEmptySlotsAndNotify();

  int _maxSlots = 0;
  int _maxCapacityPerSlot = 0;
  std::vector<SlotPtr> _itemSlots;
  NewerFields _newerFields;
};

}  // namespace velkaro
