#pragma once

#include <vector>

#include "camp/items/warehouse.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// A scrolling grid of the warehouse's stacks: the kit's `<ItemGrid>`.
class ItemSlotListCont : public BaseUi {
 public:
  // Down is oldest first, and up is newest first.
  static void SortByTime(std::vector<SlotPtr>& itemSlots, bool sortDown);

  void SetClickAction(Callback<SlotPtr> clickAction) { _clickAction = std::move(clickAction); }
  // Shows them sorted by time.
  void SetInventorys(std::vector<SlotPtr> itemSlots, bool sortDown);
  // Shows them as they come.
  void ShowSlots(const std::vector<SlotPtr>& itemSlots, AudioId tapSound);

 private:
  void BindCell(const SlotPtr& slot, Object& cell, AudioId tapSound);

  Callback<SlotPtr> _clickAction;
};

}  // namespace velkaro
