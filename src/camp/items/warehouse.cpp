/*
 * Holds the camp's goods in a list of slots that grows up to a limit, counts them, and tells
 * whether more would fit. Additions pass through `AddItem`, which sends coins to the purse and the
 * rest to `Store`; removals shrink the stacks and then drop the empty ones. The slots are shared
 * pointers, so the filtered lists used throughout refer to the warehouse's own stacks. Adding and
 * removing report the change through `Game()`, and an owner of slots from here must expect them to
 * leave the list.
 */
#include "camp/items/warehouse.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/save_checks.h"
#include "config/global_keys.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"

namespace velkaro {
namespace {

// A copy of the list, with only the stacks whose item passes.
template <class Filter>
std::vector<SlotPtr> SlotsWhere(std::vector<SlotPtr> slots, Filter filter) {
  // A slot may have no item yet, so `IsItem` has to come before the filter dereferences it.
  std::erase_if(slots, [&](const SlotPtr& slot) { return !IsItem(slot->Item()) || !filter(*slot->Item()); });
  return slots;
}

auto OfType(ItemType type) {
  return [=](const InventoryItem& item) { return item.Type == type; };
}

// The filter keeps a view of the id and not its text, so it must be used up while the caller's
// text is alive. The same goes for `WithUniqueId`.
auto OfRow(ItemType type, std::string_view tableId) {
  return [=](const InventoryItem& item) { return item.Is(type, tableId); };
}

auto WithUniqueId(std::string_view uniqueId) {
  return [=](const InventoryItem& item) { return item.UniqueId == uniqueId; };
}

int UnitsIn(const std::vector<SlotPtr>& slots) {
  int64_t units = 0;
  for (const SlotPtr& slot : slots) units += slot->Num();
  return SaturateToInt(units);
}

}  // namespace

// The limits are copied from the tables and saved with the run. They have to be set before the
// first `AddItem`, since `Store` works by them.
void Warehouse::Initialize(int food, int water) {
  _maxSlots = Global(kWarehouseSlotLimit);
  _maxCapacityPerSlot = Global(kWarehouseStackLimit);
  _itemSlots = {std::make_shared<ItemSlot>(_maxCapacityPerSlot)};
  AddItem(InventoryItem::GenFoodItem(), food);
  AddItem(InventoryItem::GenWaterItem(), water);
}

// Adds up all weapons of a row, whereas a count by unique id tells each weapon apart.
int Warehouse::Num(ItemType type, std::string_view tableId) const {
  return UnitsIn(SlotsWhere(_itemSlots, OfRow(type, tableId)));
}

int Warehouse::findNumByIdVal(std::string_view uniqueId) const {
  return UnitsIn(SlotsWhere(_itemSlots, WithUniqueId(uniqueId)));
}

bool Warehouse::HasNew(ItemType type) const {
  return std::ranges::any_of(SlotsWhere(_itemSlots, OfType(type)), &ItemSlot::HasNew);
}

void Warehouse::ClearNew(ItemType type) {
  for (const SlotPtr& slot : SlotsWhere(_itemSlots, OfType(type))) slot->SetHasNew(false);
  Game().NotifyWarehouseChangedEvent();
}

void Warehouse::AddItem(ItemPtr item, int num, bool setNew) {
  // A slot would refuse it too, but by then it would be in the handbook.
  if (item->Type != ItemType::JinBi && item->ID.empty()) throw Error("InventoryItem Error");
  // Comes before storing, so an item is entered even if the warehouse has no room for it.
  Stats().UnlockItem(*item);
  if (item->Type == ItemType::JinBi) {
    Camp().Coins().ModifyCoins(num);
  } else if (item->Type == ItemType::Weapon) {
    // Weapons must not share a unique id. For three units the given object is stored first,
    // followed by two copies with ids of their own.
    for (int unit = 0; unit < num; ++unit) Store(unit == 0 ? item : item->Copy(), 1, setNew);
  } else {
    Store(item, num, setNew);
  }
  Game().NotifyWarehouseChangedEvent();
}

// Offers the rest to one slot after another and opens new ones at the end. With a capacity of 10
// and a single stack of 7, adding 15 puts in 3, then 10, then 2.
void Warehouse::Store(const ItemPtr& item, int num, bool setNew) {
  for (size_t index = 0; num > 0; ++index) {
    if (index == _itemSlots.size()) {
      // What is left at the limit is not stored, and the caller hears nothing of it; `HasRoomFor`
      // can tell beforehand.
      if (std::ssize(_itemSlots) >= _maxSlots) return LogWarning("Warehouse is full. Cannot add item.");
      _itemSlots.push_back(std::make_shared<ItemSlot>(_maxCapacityPerSlot));
    }
    num = _itemSlots[index]->AddItem(item, num, setNew);
  }
}

bool Warehouse::HasRoomFor(const InventoryItem& item, int num) const {
  // `Validate` does not compare the list's length with the limit, so the difference is kept from
  // going below zero.
  const int64_t freeSlots = std::max<int64_t>(0, _maxSlots - std::ssize(_itemSlots));
  int64_t room = 0;
  for (const SlotPtr& slot : _itemSlots) {
    // A weapon fills a slot by itself, whatever the capacity. For other kinds, a stack of 7 with a
    // capacity of 10 has room for 3, and an empty slot for all 10.
    if (slot->CanAddItem(item)) room += item.Type == ItemType::Weapon ? 1 : _maxCapacityPerSlot - slot->Num();
  }
  room += freeSlots * (item.Type == ItemType::Weapon ? 1 : _maxCapacityPerSlot);
  return room >= num;
}

// Tells whether `num` units fit however they are divided among the kinds, by reckoning the
// division that needs the most new stacks. A kind should be listed once, since each entry counts
// as stacks of its own.
bool Warehouse::HasRoomForAnyMix(const std::vector<ItemPtr>& kinds, int num) const {
  // An empty stack still in the list takes any kind, as a slot not yet made does.
  int64_t freeSlots = std::max<int64_t>(0, _maxSlots - std::ssize(_itemSlots));
  freeSlots += std::ranges::count_if(_itemSlots, [](const SlotPtr& slot) { return slot->Num() == 0; });
  // The units that make a kind take a new stack: what its stacks still hold, and one more.
  std::vector<int64_t> toOpen;
  for (const ItemPtr& kind : kinds) {
    int64_t room = 1;
    for (const SlotPtr& slot : _itemSlots) {
      // Empty slots are left out here because they were counted as free above.
      if (slot->Num() > 0 && slot->CanAddItem(*kind)) room += _maxCapacityPerSlot - slot->Num();
    }
    toOpen.push_back(room);
  }
  // The unluckiest mix opens the kinds that are cheapest to open, and puts the rest on one of them.
  std::ranges::sort(toOpen);
  int64_t spent = 0;
  int64_t mostStacks = 0;
  for (size_t opened = 1; opened <= toOpen.size(); ++opened) {
    spent += toOpen[opened - 1];
    if (spent > num) break;
    // Opening a stack puts one unit in it, and each full capacity of further units opens one more.
    // For 12 units, a capacity of 10 and opening costs of 1 and 3, one kind gives 1 + 11 / 10 = 2
    // stacks and two kinds give 2 + 8 / 10 = 2.
    mostStacks = std::max(mostStacks, static_cast<int64_t>(opened) + (num - spent) / _maxCapacityPerSlot);
  }
  return mostStacks <= freeSlots;
}

void Warehouse::RemoveItem(const InventoryItem& item) { ReduceItem(item.UniqueId, 1); }

bool Warehouse::ReduceItem(std::string_view uniqueId, int num) {
  const std::vector<SlotPtr> stacks = SlotsWhere(_itemSlots, WithUniqueId(uniqueId));
  // The total is checked before anything is taken, so a failed call changes nothing.
  if (num < 0 || UnitsIn(stacks) < num) return false;
  // The rest passes from stack to stack: taking 12 from stacks of 10 and 4 empties the first and
  // leaves 2 in the second.
  for (const SlotPtr& stack : stacks) num = stack->ReduceItem(num);
  DropEmptySlotsAndNotify();
  return true;
}

// Holding the slot by value keeps it alive when the list drops it.
bool Warehouse::ReduceItem(SlotPtr slot, int num) {
  if (num < 0 || slot->Num() < num) return false;
  slot->ReduceItem(num);
  DropEmptySlotsAndNotify();
  return true;
}

bool Warehouse::ReduceItem(ItemType type, std::string_view tableId, int num) {
  const std::vector<SlotPtr> stacks = SlotsWhere(_itemSlots, OfRow(type, tableId));
  // Works on the first matching stack alone, which must hold all `num` units itself.
  return !stacks.empty() && ReduceItem(stacks.front(), num);
}

void Warehouse::DropEmptySlotsAndNotify() {
  std::erase_if(_itemSlots, [](const SlotPtr& slot) { return slot->Num() == 0; });
  Game().NotifyWarehouseChangedEvent();
}

void Warehouse::Serialize(JsonArchive& archive) {
  archive.Field("_maxSlots", _maxSlots);
  archive.Field("_maxCapacityPerSlot", _maxCapacityPerSlot);
  archive.Field("_itemSlots", _itemSlots);
  archive.KeepUnknown(_newerFields);
}

void Warehouse::Validate() const {
  RequireRange("The number of slots", _maxSlots, 1, kLargestStoredAmount);
  // At least 1, because `HasRoomForAnyMix` divides by it.
  RequireRange("A slot's capacity", _maxCapacityPerSlot, 1, kLargestStoredAmount);
  for (const SlotPtr& slot : _itemSlots) slot->Validate();
}

}  // namespace velkaro
