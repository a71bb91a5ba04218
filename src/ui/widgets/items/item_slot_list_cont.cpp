/*
 * Sorts stacks by time and fills a grid with them. SetInventorys sorts its own copy and passes it
 * to ShowSlots, which callers with an order of their own can use directly, and BindCell wires each
 * cell.
 */
#include "ui/widgets/items/item_slot_list_cont.h"

#include <algorithm>

#include "ui/framework/hover_listeners.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/views/hover_tip_view.h"
#include "ui/widgets/items/item_slot_item_cont.h"

namespace velkaro {
namespace {

constexpr AudioId kItemTapSound{"66"};

}  // namespace

void ItemSlotListCont::SortByTime(std::vector<SlotPtr>& itemSlots, bool sortDown) {
  if (sortDown) {
    // A stack can span several times. One holding 2 and 9 sorts as 2 here and as 9 below, so it
    // comes before a stack of 5 in both orders. Ties keep their incoming order.
    std::ranges::stable_sort(itemSlots, std::less(), &ItemSlot::MinCreateTime);
  } else {
    std::ranges::stable_sort(itemSlots, std::greater(), &ItemSlot::MaxCreateTime);
  }
}

void ItemSlotListCont::SetInventorys(std::vector<SlotPtr> itemSlots, bool sortDown) {
  SortByTime(itemSlots, sortDown);
  ShowSlots(itemSlots, kItemTapSound);
}

void ItemSlotListCont::ShowSlots(const std::vector<SlotPtr>& itemSlots, AudioId tapSound) {
  // The empty tip is optional, so a grid without one works too.
  if (const Ref<Object> noTip = Find("NoTip")) noTip->SetActive(itemSlots.empty());
  Get<ListContext>("Viewport/Content").Refresh(itemSlots, [&](const SlotPtr& slot, Object& cell) {
    BindCell(slot, cell, tapSound);
  });
}

void ItemSlotListCont::BindCell(const SlotPtr& slot, Object& cell, AudioId tapSound) {
  cell.Get<ItemSlotItemCont>().SetItemSlot(*slot);
  cell.Child("New").SetActive(slot->HasNew());
  // The action is looked up at the tap, so SetClickAction also affects cells already bound.
  AddEventListener(cell).PlaySound(tapSound).OnClick(this, [this, slot] { _clickAction(slot); });
  AddHoverListener(cell).OnEnter(this, [slot](Object& hovered) {
    HoverTipView::Show(hovered.Get<UIHoverListener>(), hovered, TextId(slot->Item()->Name));
  });
}

}  // namespace velkaro
