/*
 * Gathers warehouse slots into a sale and pays for them all together. _sellItems is the state
 * behind both lists: the inventory shows the slots of the current kind that are not in it, the
 * sell list shows its lines in order. Adding or removing a line rebuilds both lists, while a
 * change of count updates its row and the total. Nothing leaves the warehouse before Sell. Row
 * buttons know their line by index, so the rows must be refreshed whenever lines come or go.
 */
#include "ui/features/trade/trade_sell_modal.h"

#include <algorithm>
#include <array>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/item_slot.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "ui/features/trade/trade_sell_det_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"
#include "ui/framework/ui_continue_press_listener.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

constexpr TextId kLinePrice{"822"};
constexpr TextId kLabelValue{"widgets.label_value"};
constexpr TextId kSold{"824"};

constexpr AudioId kKindSound{"164"};
constexpr AudioId kOpenItemSound{"165"};
constexpr AudioId kAddLineSound{"166"};
constexpr AudioId kFewerSound{"167"};
constexpr AudioId kMoreSound{"168"};
constexpr AudioId kCloseSound{"169"};
constexpr AudioId kSellSound{"170"};
constexpr AudioId kTalentSound{"2000014"};

// The tabs take these kinds by position, so the order must follow the layout. The first is also
// the fallback of CurrentItemType.
constexpr std::array kKinds{ItemType::Supplies, ItemType::Prop, ItemType::Weapon, ItemType::CaiLiao};
constexpr std::string_view kInventory = "Content/InventoryList/Viewport/Content";
constexpr std::string_view kSellList = "Content/SellList/Viewport/Content";

bool InKind(ItemType type, ItemType kind) {
  // Food has no tab of its own and is listed with Supplies.
  return type == kind || (kind == ItemType::Supplies && type == ItemType::Food);
}

bool HasAuctioneers() { return Camp().OccupationTalent(kAuctioneerRole).level >= 1; }

}  // namespace

void TradeSellModal::OnCreate() {
  AddEventListener("Content/Close").PlaySound(kCloseSound).OnClick(this, [this] {
    Canvas().CloseModal();
    // Lines chosen but not sold are forgotten, so the next opening starts with an empty sale.
    _sellItems.clear();
  });
  AddEventListener("Content/OkBtn").PlaySound(kSellSound).OnClick(this, &TradeSellModal::Sell);
  const std::vector<Ref<Object>> tabs = Child("Content/TypeList").Children();
  for (size_t i = 0; i < kKinds.size() && i < tabs.size(); ++i) {
    tabs[i]->SetName(std::string(EnumName(kKinds[i])));
    tabs[i]->Get<Toggle>().OnChanged.Connect(this, [this, kind = kKinds[i]](bool on) {
      PlayAudioEffect(kKindSound);
      // The tab being switched off makes its sound but must not fill the list with its own kind.
      if (on) UpdateInventoryList(kind);
    });
  }
}

void TradeSellModal::OnEnable() {
  UpdateInventoryList(CurrentItemType());
  UpdateSellList();
}

ItemType TradeSellModal::CurrentItemType() const {
  for (const ItemType kind : kKinds) {
    const Ref<Object> tab = Find("Content/TypeList/" + std::string(EnumName(kind)));
    if (tab && tab->Get<Toggle>().IsOn()) return kind;
  }
  return kKinds.front();
}

bool TradeSellModal::ContainSellItem(const ItemSlot& slot) const {
  // Compares items by UniqueId, so the slot need not be the same object as the one in the line.
  return std::ranges::any_of(_sellItems, [&slot](const SellItem& line) { return line.IsItem(slot); });
}

void TradeSellModal::AddToSell(const std::shared_ptr<ItemSlot>& slot) {
  // Both the row's button and the detail dialog lead here, so a slot already listed is ignored
  // instead of being sold twice.
  if (ContainSellItem(*slot)) return;
  _sellItems.push_back({.itemSlot = slot, .count = 1});
  Rebuild();
}

void TradeSellModal::RemoveSell(const SellItem& line) {
  // Matches by address: the argument must be an element of _sellItems, as a copy would remove
  // nothing. The reference must not be used after the call.
  std::erase_if(_sellItems, [&line](const SellItem& each) { return &each == &line; });
  Rebuild();
}

void TradeSellModal::Rebuild() {
  UpdateInventoryList(CurrentItemType());
  UpdateSellList();
}

void TradeSellModal::UpdateInventoryList(ItemType itemType) {
  std::vector<std::shared_ptr<ItemSlot>> slots;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (InKind(slot->Item()->Type, itemType) && !ContainSellItem(*slot)) slots.push_back(slot);
  }
  Get<ListContext>(kInventory).Refresh(slots, this, &TradeSellModal::BindInventoryRow);
}

void TradeSellModal::BindInventoryRow(const std::shared_ptr<ItemSlot>& slot, Object& row) {
  row.TryGetInChildren<ItemSlotItemCont>()->SetItemSlot(*slot);
  AddEventListener(row.Child("Add")).PlaySound(kAddLineSound).OnClick(this, [this, slot] {
    AddToSell(slot);
  });
  AddEventListener(row).PlaySound(kOpenItemSound).OnClick(this, [this, slot] {
    Canvas().ShowModal<TradeSellDetModal>().SetItemSlot(slot, {this, [this, slot] { AddToSell(slot); }});
  });
}

void TradeSellModal::UpdateSellList() {
  SetShown("Content/SellList/EmptyTip", _sellItems.empty());
  // Without a line there is no button, so Sell is not offered for an empty list.
  SetShown("Content/OkBtn", !_sellItems.empty());
  Get<ListContext>(kSellList).RefreshCount(static_cast<int>(_sellItems.size()),
                                           [this](int index, Object& row) { BindSellRow(index, row); });
  UpdataeSellTotalPrice();
}

void TradeSellModal::BindSellRow(size_t index, Object& row) {
  const SellItem& line = _sellItems[index];
  row.TryGetInChildren<ItemSlotItemCont>()->SetItemSlot(*line.itemSlot);
  // The count is set by the buttons beside it: a number typed there would not be what is sold.
  row.Child("Num").Get<TextField>().SetInteractable(false);
  // A count that cannot be edited should still not look disabled.
  row.Child("Num").AsWidget()->SetGreyed(false);
  UpdateSellItemNumPrice(row, line);
  AddEventListener(row.Child("OccTrigger")).PlaySound(kTalentSound).OnClick(this, [this, index] {
    // Looked up again at the tap, since the line may have gone since the row was bound.
    const SellItem* shown = Line(index);
    if (!shown) return;
    // The popup gets a copy because a pointer into _sellItems would dangle once the vector
    // changes.
    const SellItem copy = *shown;
    TalnetTriggerModal::Show(
        kAuctioneerRole, [copy] { return std::to_string(copy.Price(false)); },
        [copy] { return std::to_string(copy.Price(true)); });
  });
  AddEventListener(row.Child("Add")).OnClick(this, [this, index] { More(index, true); });
  // Holding the button repeats the step without the sound, which would otherwise play at every
  // repeat.
  row.Child("Add").Get<UIContinuePressListener>().OnContinuePressed.Connect(
      this, [this, index] { More(index, false); });
  AddEventListener(row.Child("Jian")).OnClick(this, [this, index] { Fewer(index, true); });
  row.Child("Jian").Get<UIContinuePressListener>().OnContinuePressed.Connect(
      this, [this, index] { Fewer(index, false); });
}

SellItem* TradeSellModal::Line(size_t index) {
  // Null for an index past the end, so a late press from a row whose line is gone does nothing.
  return index < _sellItems.size() ? &_sellItems[index] : nullptr;
}

// Relies on row i showing line i; at() throws if there is no such row.
Object& TradeSellModal::SellRow(size_t index) const { return *Child(kSellList).Children().at(index); }

void TradeSellModal::More(size_t index, bool withSound) {
  SellItem* line = Line(index);
  if (!line) return;
  if (withSound) PlayAudioEffect(kMoreSound);
  // Capped by the slot: with 5 in it, a count of 5 stays 5.
  line->count = std::min(line->count + 1, line->itemSlot->Num());
  UpdateSellItemNumPrice(SellRow(index), *line);
  UpdataeSellTotalPrice();
}

void TradeSellModal::Fewer(size_t index, bool withSound) {
  SellItem* line = Line(index);
  if (!line) return;
  if (withSound) PlayAudioEffect(kFewerSound);
  // A count of 1 drops to 0 and the line goes, which returns the slot to the inventory list. The
  // early return matters, because line no longer points to that element.
  if (--line->count <= 0) {
    RemoveSell(*line);
    return;
  }
  UpdateSellItemNumPrice(SellRow(index), *line);
  UpdataeSellTotalPrice();
}

void TradeSellModal::UpdateSellItemNumPrice(Object& row, const SellItem& line) {
  const InventoryItem& item = *line.itemSlot->Item();
  row.Child("Num").Get<TextField>().SetText(std::to_string(line.count));
  // Price(true) equals the plain price when there are no auctioneers, so no check is needed here.
  SetLabel(row.Child("Price"), {kLabelValue, {Translate(kLinePrice), line.Price(true)}});
  row.Child("OccTrigger").SetActive(HasAuctioneers());
  row.Child("Jian").Get<DisableView>().Enable(line.count > 1);
  row.Child("Add").Get<DisableView>().Enable(item.Type != ItemType::Weapon &&
                                             line.count < Camp().Warehouse().Num(item.Type, item.ID));
}

void TradeSellModal::UpdataeSellTotalPrice() {
  int total = 0;
  // Each line is rounded before it is added, just as Sell does, so the button shows what will be
  // paid. Two lines of 25 with a bonus of 0.1 make 28 + 28 = 56, not 55.
  for (const SellItem& line : _sellItems) total += line.Price(true);
  SetLabelArgs("Content/OkBtn/Price", {total});
}

void TradeSellModal::Sell() {
  int total = 0;
  // Walks a copy, so the loop holds even if reducing the warehouse leads to a change of
  // _sellItems.
  for (const SellItem& line : std::vector(_sellItems)) {
    total += line.Price(true);
    Camp().Warehouse().ReduceItem(line.itemSlot, line.count);
  }
  Camp().Coins().ModifyCoins(total);
  // Must come before the clear, since it reads the number of lines. It counts lines, not pieces: 3
  // of one item and 2 of another are given as 2.
  Canvas().ShowTip2({kSold, {static_cast<int>(_sellItems.size()), total}});
  _sellItems.clear();
  Rebuild();
}

}  // namespace velkaro
