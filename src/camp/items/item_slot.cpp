/*
 * Keeps one stack of the warehouse: its count, the item added last, the creation times and a
 * charge for each battery. `AddItem` and `ReduceItem` do what they can and give back the rest,
 * which lets the warehouse carry one amount from slot to slot. While the stack holds batteries
 * there are as many charges as units, and otherwise none; both methods keep to that and `Validate`
 * checks it after loading.
 */
#include "camp/items/item_slot.h"

#include <algorithm>

#include "app/random_streams.h"
#include "camp/lifetime/stat_data.h"
#include "camp/save_checks.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"

namespace velkaro {

ItemSlot::ItemSlot(int maxStack) : _id(NewGuid()), _maxStack(maxStack) {}

bool ItemSlot::CanAddItem(const InventoryItem& item) const {
  // An empty slot takes any kind, whatever it held before. The count has to be tested first,
  // because a new slot has no item to compare with.
  return _num == 0 || (*_item == item && _num < _maxStack);
}

int ItemSlot::AddItem(const ItemPtr& item, int quantity, bool setNew) {
  if (item->ID.empty()) throw Error("InventoryItem Error");
  // A refused amount goes back whole and leaves the slot as it was.
  if (quantity < 0 || !CanAddItem(*item)) return quantity;
  // With a limit of 10 and 8 in the stack, adding 5 takes 2 and gives back 3.
  const int added = std::min(_maxStack - _num, quantity);
  _hasNew = setNew;
  _num += added;
  // Must be set before the battery check below, which looks at the item.
  _item = item;
  if (_minCreateTime == 0) _minCreateTime = item->CreateTime;
  _maxCreateTime = item->CreateTime;
  if (HoldsBatteries()) ChargeBatteries(added);
  return quantity - added;
}

int ItemSlot::ReduceItem(int quantity) {
  if (_num == 0 || quantity < 0) return quantity;
  const int taken = std::min(_num, quantity);
  _num -= taken;
  // Zero marks the times as unset, so the next item added counts as the first again.
  if (_num == 0) _minCreateTime = _maxCreateTime = 0;
  // Cuts from the end, so the charges added last go first. An emptied stack has none left and can
  // take another kind.
  if (HoldsBatteries()) _electrics.resize(_num);
  // The item outlasts its last unit, so its kind can still be read here.
  if (_item->Type == ItemType::Supplies) Stats().useSupplierCounter += taken;
  if (_item->Type == ItemType::Prop) Stats().usePropCounter += taken;
  return quantity - taken;
}

bool ItemSlot::HoldsBatteries() const { return _item && _item->Is(ItemType::Prop, kSalvagedBattery.Key()); }

void ItemSlot::ChargeBatteries(int count) {
  for (int i = 0; i < count; ++i) {
    // Each battery draws its own charge between the two parameters of its row.
    _electrics.push_back(Streams().Default().Range(ParseFloat(_item->Param0()), ParseFloat(_item->Param1())));
    LogInfo("蓄电池电量:{}", FormatFloat(_electrics.back()));
  }
}

void ItemSlot::Serialize(JsonArchive& archive) {
  archive.Field("_id", _id);
  archive.Field("num", _num);
  archive.Field("_item", _item);
  archive.Field("_maxStack", _maxStack);
  archive.Field("_maxCreateTime", _maxCreateTime);
  archive.Field("_minCreateTime", _minCreateTime);
  archive.Field("_hasNew", _hasNew);
  archive.Field("electrics", _electrics);
  archive.KeepUnknown(_newerFields);
}

void ItemSlot::Validate() const {
  RequireRange("A stack", _num, 0, _maxStack);
  if (std::ssize(_electrics) != (HoldsBatteries() ? _num : 0)) throw Error("A slot's charges do not add up");
  // A slot that was never filled has no item, which is fine; one with units but no item fails in
  // the next line.
  if (_num == 0 && !IsItem(_item)) return;
  ValidateItem(_item);
  if (_item->Type == ItemType::JinBi) throw Error("Coins in the warehouse");
}

}  // namespace velkaro
