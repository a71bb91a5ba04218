/*
 * Keeps a draft of chosen supplies and applies it only on OK. The draft has two halves that must
 * change together: _useItemSlots holds the stacks in the order of choosing, and _useNumDictionary
 * holds the units for each slot id. Choose, AddOne, RemoveOne and AskToRemove edit it, and after a
 * change ShowTotal recounts and decides whether OK and cancel show. Give walks the draft, adds the
 * effects to the survivor, takes the units from the warehouse and closes the modal. SetData has to
 * come before that, since Give reads the survivor.
 */
#include "ui/widgets/items/inventory_item_sur_use_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/rich_text.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/supplies/supplier_effect.h"
#include "camp/survivors/survivor_inst.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/items/inventory_use_ask_modal.h"
#include "ui/widgets/items/item_slot_item_cont.h"

namespace velkaro {
namespace {

constexpr TextId kGiven{"696"};
constexpr TextId kNoneLeft{"701"};
constexpr TextId kPickSupply{"702"};
constexpr TextId kPutBackSupply{"703"};

constexpr AudioId kAddSound{"78"};
constexpr AudioId kMinusSound{"79"};
constexpr AudioId kPlusSound{"80"};
constexpr AudioId kChosenTapSound{"81"};
constexpr AudioId kCancelSound{"82"};
constexpr AudioId kOkSound{"83"};
constexpr AudioId kCloseSound{"2000018"};
constexpr AudioId kAskOkSound{"87"};
constexpr AudioId kAskCancelSound{"68"};

constexpr std::string_view kSupplies = "Content/ItemPanel/ScrollView/Viewport/Content";
constexpr std::string_view kChosen = "Content/SelPanel/ScrollView/Viewport/Content";
constexpr std::string_view kNameColour = "#ffffff";
constexpr std::string_view kCountColour = "#FEE302";
constexpr float kSpentPlusOpacity = 0.5f;

// Only the opacity changes, so a press at the limit still reaches AddOne, which answers with a
// tip.
void ShowPlus(Object& card, int count, const ItemSlot& slot) {
  card.Child("Plus").Get<Widget>().SetOpacity(count >= slot.Num() ? kSpentPlusOpacity : 1);
}

}  // namespace

void InventoryItemSurUseModal::SetData(std::shared_ptr<SurvivorInst> survivor) {
  _survivor = std::move(survivor);
  SetLabelArgs("Content/Head/Txt1", {WrapColor(_survivor->NickNameLocalization(), kNameColour)});
}

void InventoryItemSurUseModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddCloseListener("Content/CancelButton", kCancelSound);
  AddEventListener("Content/OkButton").OnClick(this, &InventoryItemSurUseModal::Give);
}

void InventoryItemSurUseModal::OnEnable() {
  // Enabling starts from an empty choice. The clearing comes first because the lists and the total
  // below are built from these two members.
  _useItemSlots.clear();
  _useNumDictionary.clear();
  ShowItemList();
  ShowUseItemList();
  ShowTotal();
}

void InventoryItemSurUseModal::ShowItemList() {
  std::vector<SlotPtr> supplies = Camp().Warehouse().ItemSlots();
  std::erase_if(supplies, [](const SlotPtr& slot) { return slot->Item()->Type != ItemType::Supplies; });
  // This depends on the warehouse's supplies alone, chosen or not, so the empty tip stays hidden
  // even when the last of them has been picked.
  SetShown("Content/ItemPanel/ScrollView", !supplies.empty());
  SetShown("Content/ItemPanel/NoTip", supplies.empty());
  const auto isChosen = [this](const SlotPtr& slot) {
    return std::ranges::find(_useItemSlots, slot) != _useItemSlots.end();
  };
  Get<ListContext>(kSupplies).Refresh(supplies, std::bind_front(&InventoryItemSurUseModal::BindSupply, this),
                                      isChosen);
}

void InventoryItemSurUseModal::BindSupply(const SlotPtr& slot, Object& card) {
  Object& cell = card.Child("InventoryItem");
  cell.Get<ItemSlotItemCont>().SetItemSlot(*slot);
  // A tap on the cell asks first, while the Add button chooses at once. Both end in Choose.
  AddEventListener(cell).OnClick(this, [this, slot, &card] {
    Canvas()
        .ShowModal<InventoryUseAskModal>()
        .SetOkTextId(kPickSupply)
        .SetAudioId(kAskOkSound, kAskCancelSound)
        .Set(slot, {this, [this, slot, &card](bool use, const ItemPtr&) {
                      if (use) Choose(slot, card);
                    }});
  });
  AddEventListener(card.Child("Add")).PlaySound(kAddSound).OnClick(this, [this, slot, &card] {
    Choose(slot, card);
  });
}

void InventoryItemSurUseModal::Choose(const SlotPtr& slot, Object& card) {
  // The search keeps a stack from entering the list twice, which would make Give hand it out
  // twice.
  if (std::ranges::find(_useItemSlots, slot) == _useItemSlots.end()) _useItemSlots.push_back(slot);
  card.Destroy();
  _useNumDictionary[slot->Id()] = 1;
  ShowUseItemList();
  ShowTotal();
}

void InventoryItemSurUseModal::ShowUseItemList() {
  SetShown("Content/SelPanel/ScrollView", !_useItemSlots.empty());
  Get<ListContext>(kChosen).Refresh(_useItemSlots,
                                    std::bind_front(&InventoryItemSurUseModal::BindChosen, this));
}

// A stack without an entry counts as 1, the same number that Choose starts it with.
int InventoryItemSurUseModal::Count(const SlotPtr& slot) const {
  const auto found = _useNumDictionary.find(slot->Id());
  return found == _useNumDictionary.end() ? 1 : found->second;
}

void InventoryItemSurUseModal::BindChosen(const SlotPtr& slot, Object& card) {
  Object& cell = card.Child("InventoryItem");
  cell.Get<ItemSlotItemCont>().SetItemSlot(*slot);
  SetLabel(card.Child("Num"), Count(slot));
  ShowPlus(card, Count(slot), *slot);
  AddEventListener(cell).PlaySound(kChosenTapSound).OnClick(this, [this, slot, &card] {
    AskToRemove(slot, card);
  });
  // This button has no PlaySound, because AddOne plays the sound itself and only when a unit is
  // really added.
  AddEventListener(card.Child("Plus")).OnClick(this, [this, slot, &card] { AddOne(slot, card); });
  AddEventListener(card.Child("Jian")).PlaySound(kMinusSound).OnClick(this, [this, slot, &card] {
    RemoveOne(slot, card);
  });
}

void InventoryItemSurUseModal::AskToRemove(const SlotPtr& slot, Object& card) {
  Canvas()
      .ShowModal<InventoryUseAskModal>()
      .SetOkTextId(kPutBackSupply)
      .SetAudioId(kAskOkSound, kAskCancelSound)
      .Set(slot, {this, [this, slot, &card](bool use, const ItemPtr&) {
                    if (!use) return;
                    // The whole stack goes back, whatever its count. Both halves of the draft drop
                    // it before ShowItemList runs, since that tests each supply against
                    // _useItemSlots.
                    std::erase(_useItemSlots, slot);
                    _useNumDictionary.erase(slot->Id());
                    card.Destroy();
                    ShowItemList();
                    ShowTotal();
                  }});
}

void InventoryItemSurUseModal::AddOne(const SlotPtr& slot, Object& card) {
  // A reference into the map, so the increment below updates the stored count. For a stack of 3
  // the count goes 1, 2, 3, and the next press ends at the tip.
  int& count = _useNumDictionary[slot->Id()];
  if (count >= slot->Num()) return Canvas().ShowTip2(kNoneLeft);
  PlayAudioEffect(kPlusSound);
  SetLabel(card.Child("Num"), ++count);
  ShowPlus(card, count, *slot);
  ShowTotal();
}

void InventoryItemSurUseModal::RemoveOne(const SlotPtr& slot, Object& card) {
  // One unit fewer is sure to be below the stack's size, so full opacity returns without a
  // comparison.
  card.Child("Plus").Get<Widget>().SetOpacity(1);
  const int count = --_useNumDictionary[slot->Id()];
  SetLabel(card.Child("Num"), count);
  // From 2 the count falls to 1 and only the total needs a refresh. From 1 it falls to 0, and the
  // stack leaves the map and the list, so that no entry of 0 stays behind to keep OK on the
  // screen.
  if (count > 0) return ShowTotal();
  card.Destroy();
  _useNumDictionary.erase(slot->Id());
  std::erase(_useItemSlots, slot);
  SetShown("Content/SelPanel/ScrollView", !_useItemSlots.empty());
  ShowItemList();
  ShowTotal();
}

void InventoryItemSurUseModal::ShowTotal() {
  // Summed anew from the map instead of adjusted, so it cannot drift from the counts: 2 of one
  // supply and 3 of another give 5.
  _useTotal = 0;
  for (const auto& [id, count] : _useNumDictionary) _useTotal += count;
  const bool chosen = !_useNumDictionary.empty();
  SetShown("Content/SelPanel/NoTip", !chosen);
  SetShown("Content/OkButton", chosen);
  SetShown("Content/CancelButton", chosen);
}

void InventoryItemSurUseModal::Give() {
  // With nothing chosen there is nothing to give, and the modal stays open.
  if (_useTotal == 0) return;
  PlayAudioEffect(kOkSound);
  const std::string name = _survivor->NickNameLocalization();
  std::string given;
  for (const SlotPtr& slot : _useItemSlots) {
    const int count = Count(slot);
    // The item is fetched before ReduceItem runs, because its name, its ID and its UniqueId are
    // all needed for this one stack.
    const ItemPtr item = slot->Item();
    given += Translate(kGiven,
                       {name, WrapColor(std::to_string(count), kCountColour), Translate(TextId(item->Name))});
    _survivor->AddSupplierEffect(SupplierEffect::CreateEffect(SupplyId(item->ID)), count);
    Camp().Warehouse().ReduceItem(item->UniqueId, count);
  }
  // The sentences for all the stacks were joined in the loop, so they appear as one toast.
  Canvas().ShowTip2(given);
  Canvas().CloseModal();
}

}  // namespace velkaro
