/*
 * Lists the warehouse's stacks of one kind and routes a tap by that kind. SetItemType chooses the
 * kind and draws the list. ShowList then serves as the single redraw, run again when the sort
 * order changes or the modal becomes active, and it reads the direction from the TimeSort widget
 * each time. A tapped material opens its sheet, and another kind goes through the question dialog
 * to SupplierUseModal.
 */
#include "ui/widgets/items/inventory_list_modal.h"

#include "camp/camp_manager.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/inventory_use_ask_modal.h"
#include "ui/widgets/items/item_slot_list_cont.h"
#include "ui/widgets/items/show_det_modal.h"
#include "ui/widgets/items/supplier_use_modal.h"
#include "ui/widgets/time_sort.h"

namespace velkaro {
namespace {

constexpr TextId kMaterialsTip{"2344"};
constexpr TextId kNoMaterials{"2345"};
constexpr TextId kGiveSupply{"690"};
constexpr TextId kSuppliesTitle{"warehouse.supplies_title"};
constexpr TextId kMaterialsTitle{"warehouse.materials_title"};
constexpr AudioId kCloseSound{"65"};
constexpr AudioId kAskOkSound{"87"};
constexpr AudioId kAskCancelSound{"68"};

}  // namespace

void InventoryListModal::SetItemType(ItemType itemType) {
  _itemType = itemType;
  SetLabel("Content/Title", itemType == ItemType::CaiLiao ? kMaterialsTitle : kSuppliesTitle);
  if (itemType == ItemType::CaiLiao) {
    SetLabel("Content/Tip/Text", kMaterialsTip);
    SetLabel("Content/ScrollBox/NoTip", kNoMaterials);
  }
  ShowList();
  // This has to follow ShowList, whose cells read HasNew for their badge; clearing first would
  // lose the badges before they were drawn.
  Camp().Warehouse().ClearNew(itemType);
}

void InventoryListModal::ShowList() {
  std::vector<SlotPtr> slots = Camp().Warehouse().ItemSlots();
  std::erase_if(slots, [this](const SlotPtr& slot) { return slot->Item()->Type != _itemType; });
  Get<ItemSlotListCont>("Content/ScrollBox")
      .SetInventorys(std::move(slots), Get<TimeSort>("Content/Text2Panel").SortDown());
}

void InventoryListModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  Get<TimeSort>("Content/Text2Panel").SetSortAction({this, &InventoryListModal::ShowList});
  Get<ItemSlotListCont>("Content/ScrollBox").SetClickAction({this, &InventoryListModal::OnSlotTap});
}

// Enabling the modal goes back to oldest first, whatever order was picked before.
void InventoryListModal::OnEnable() { Get<TimeSort>("Content/Text2Panel").SetSortDown(true); }

// The counts may have changed above.
void InventoryListModal::OnActiveModal() {
  // Until SetItemType has run there is no kind to list.
  if (_itemType != ItemType::Food) ShowList();
}

void InventoryListModal::OnSlotTap(const SlotPtr& slot) {
  if (_itemType == ItemType::CaiLiao) return ShowDetModal(slot->Item(), /*showNum=*/true);
  AskToUse(slot);
}

void InventoryListModal::AskToUse(const SlotPtr& slot) {
  Canvas()
      .ShowModal<InventoryUseAskModal>()
      .SetOkTextId(kGiveSupply)
      .SetAudioId(kAskOkSound, kAskCancelSound)
      .Set(slot, {this, [slot](bool use, const ItemPtr&) {
                    if (use) Canvas().ShowModal<SupplierUseModal>().SetData(slot);
                  }});
}

}  // namespace velkaro
