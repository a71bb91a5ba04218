/*
 * Fills the item slots of the run setup, with one pair of dialogs for the start items and one for
 * the forbidden items. A StartItemKind record tells the shared classes which slot vector, methods
 * and texts to use. The slots dialog opens the detail with either one slotted item or the whole
 * choosable list, and the detail adds or removes through the record. Nothing waits for a
 * confirmation: adding or removing changes RunSetup() at once, and the dialog then redraws from it
 * or closes.
 */
#include "entry/setup/start_item_modals.h"

#include "app/translation.h"
#include "camp/setup/card_list_manage.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/left_right_switcher.h"
#include "ui/framework/lists/list_context.h"

namespace velkaro {

// What sets the start items apart from the forbidden ones in these dialogs.
struct StartItemKind {
  // A null pointer is an empty slot, and the vector may be shorter than the row of slots on
  // screen.
  std::vector<ItemPtr> CardListManage::*slots;
  void (CardListManage::*add)(ItemPtr);
  void (CardListManage::*remove)(const InventoryItem&);
  bool (CardListManage::*contains)(const InventoryItem&) const;
  std::string_view detailTemplate;
  TextId added;
  TextId full;
  TextId removed;
};

namespace {

constexpr TextId kSupplyType{"2262"};
constexpr TextId kOtherType{"2263"};
constexpr AudioId kOkSound{"462"};
constexpr AudioId kItemSound{"494"};
constexpr AudioId kChooseSound{"495"};
constexpr AudioId kRemoveSound{"496"};

const StartItemKind kStartItems{
    .slots = &CardListManage::StartInventorys,
    .add = &CardListManage::AddStartInventory,
    .remove = &CardListManage::RemoveStartInventory,
    .contains = &CardListManage::IsContainStartInventory,
    .detailTemplate = FaZheConfigInventoryDetailModal::kTemplate,
    .added = TextId{"2265"},
    .full = TextId{"2276"},
    .removed = TextId{"2266"},
};

const StartItemKind kForbiddenItems{
    .slots = &CardListManage::ForbidInventorys,
    .add = &CardListManage::AddForbidInventory,
    .remove = &CardListManage::RemoveForbidInventory,
    .contains = &CardListManage::IsContainForbidInventory,
    .detailTemplate = FaZheConfigForbidDetailModal::kTemplate,
    .added = TextId{"2272"},
    .full = TextId{"2277"},
    .removed = TextId{"2274"},
};

// Counts items and not elements: {A, null, B} has size 3 but gives 2, so one slot of three is
// still free.
int FilledSlots(const StartItemKind& kind) {
  return static_cast<int>(
      std::ranges::count_if(RunSetup().*kind.slots, [](const ItemPtr& item) { return !!item; }));
}

ItemPtr InSlot(const StartItemKind& kind, size_t index) {
  const std::vector<ItemPtr>& slots = RunSetup().*kind.slots;
  return index < slots.size() ? slots[index] : nullptr;
}

void ShowItem(const InventoryItem& item, Object& view) {
  BaseUi::SetLabel(view.Child("Name"), TextId{item.Name});
  BaseUi::SetImage(view.Child("Icon"), TableHelper::InventoryIcon(item.Icon()));
}

void OpenDetail(const StartItemKind& kind, std::vector<ItemPtr> items, const ItemPtr& item) {
  Canvas().ShowModal<StartItemDetailModal>(kind.detailTemplate).Set(std::move(items), item);
}

}  // namespace

void StartItemSlotsModal::OnCreate() {
  AddCloseListener("Content/OkBtn", kOkSound);
  const auto slots = Child("Content/ChooseList").Children();
  for (size_t index = 0; index < slots.size(); ++index) {
    AddEventListener(slots[index]->Child("Remove")).OnClick(this, [this, index] {
      std::vector<ItemPtr>& chosen = RunSetup().*_kind.slots;
      // Clearing the pointer instead of erasing the element keeps the other items in place: {A, B,
      // C} without index 1 becomes {A, null, C}.
      if (index < chosen.size()) chosen[index].reset();
      OnActiveModal();
    });
    // The item is looked up at the click, as the slot's content can change after this listener is
    // made. The list of one item puts the detail into single mode.
    AddEventListener(*slots[index]).OnClick(this, [this, index] {
      if (const ItemPtr item = InSlot(_kind, index)) OpenDetail(_kind, {item}, item);
    });
  }
}

void StartItemSlotsModal::OnActiveModal() {
  const auto slots = Child("Content/ChooseList").Children();
  for (size_t index = 0; index < slots.size(); ++index) ShowSlot(*slots[index], InSlot(_kind, index));

  // The click handlers below run after this method has returned, so they hold their own copies of
  // the list and of the item pointer.
  const std::vector<ItemPtr> choosable = CardListManage::StartChooseableInventorys();
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(choosable, [this, choosable](const ItemPtr& item, Object& row) {
        ShowItem(*item, row);
        AddEventListener(row).PlaySound(kItemSound).OnClick(this, [this, choosable, item] {
          OpenDetail(_kind, choosable, item);
        });
      });
}

void StartItemSlotsModal::ShowSlot(Object& slot, const ItemPtr& item) const {
  slot.Child("Empty").SetActive(!item);
  for (const char* part : {"Name", "Icon", "Remove"}) slot.Child(part).SetActive(!!item);
  if (item) ShowItem(*item, slot);
}

void StartItemDetailModal::OnCreate() {
  // Refresh disables this button when the slots are full. Ignoring its status still lets the click
  // reach Choose, which then shows the tip that they are full.
  AddEventListener("Content/ChooseBtn")
      .PlaySound(kChooseSound)
      .SetIgnoreButtonStatus()
      .OnClick(this, &StartItemDetailModal::Choose);
  AddEventListener("Content/RemoveBtn").PlaySound(kRemoveSound).OnClick(this, &StartItemDetailModal::Remove);
  AddCloseListener("Content/Close", /*sound=*/{});
}

void StartItemDetailModal::Set(std::vector<ItemPtr> inventoryItems, const ItemPtr& inventoryItem) {
  // Read before the vector is moved away below. A choosable list that happens to hold one item
  // also counts as single mode.
  _isSingleMode = inventoryItems.size() == 1;
  SetShown("Content/LeftBtn", !_isSingleMode);
  SetShown("Content/RightBtn", !_isSingleMode);
  SetShown("Content/Close", _isSingleMode);
  Get<LeftRightSwitcher>("Content/Mask/Det")
      .Refresh(std::move(inventoryItems), inventoryItem, [this](const ItemPtr& page) {
        _choose = page;
        Refresh();
      });
}

void StartItemDetailModal::Refresh() {
  const bool isChosen = (RunSetup().*_kind.contains)(*_choose);
  SetShown("Content/ChooseBtn", !isChosen);
  SetShown("Content/RemoveBtn", isChosen);
  SetShown("Content/Tip", isChosen);
  if (!isChosen)
    SetInteractable("Content/ChooseBtn", FilledSlots(_kind) < static_cast<int>(CardListManage::kItemSlots));
  SetLabel("Content/Mask/Det/Type", _choose->Type == ItemType::Supplies ? kSupplyType : kOtherType);
  SetLabel("Content/Mask/Det/Name", TextId{_choose->Name});
  SetLabel("Content/Mask/Det/Desc", {TextId{_choose->Intro}, _choose->ParamsShow()});
}

void StartItemDetailModal::Choose() {
  // Keeps add from being called with every slot filled, which disabling the button alone does not
  // prevent.
  if (FilledSlots(_kind) >= static_cast<int>(CardListManage::kItemSlots))
    return Canvas().ShowTip2(_kind.full);
  (RunSetup().*_kind.add)(_choose);
  Canvas().ShowTip2({_kind.added, {Translate(TextId{_choose->Name})}});
  Refresh();
}

void StartItemDetailModal::Remove() {
  (RunSetup().*_kind.remove)(*_choose);
  // _choose still holds a pointer to the item, so its name can be read after the slot has let go
  // of it.
  Canvas().ShowTip2({_kind.removed, {Translate(TextId{_choose->Name})}});
  // In single mode there is no other page to go to, so the dialog closes. When paging it stays,
  // and Refresh sets the buttons anew.
  if (_isSingleMode) return Canvas().CloseModal();
  Refresh();
}

FaZheConfigInventoryModal::FaZheConfigInventoryModal() : StartItemSlotsModal(kStartItems) {}
FaZheConfigInventoryDetailModal::FaZheConfigInventoryDetailModal() : StartItemDetailModal(kStartItems) {}
FaZheConfigForbidModal::FaZheConfigForbidModal() : StartItemSlotsModal(kForbiddenItems) {}
FaZheConfigForbidDetailModal::FaZheConfigForbidDetailModal() : StartItemDetailModal(kForbiddenItems) {}

}  // namespace velkaro
