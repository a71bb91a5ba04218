#pragma once

#include "camp/items/warehouse.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The warehouse's stacks of one kind, oldest or newest first. A tapped supply can be given to survivors, and
// a tapped material is read about.
class InventoryListModal : public BaseUi {
 public:
  // Lists them, and then counts them as seen.
  void SetItemType(ItemType itemType);
  void ShowList();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnActiveModal() override;
  void OnSlotTap(const SlotPtr& slot);
  void AskToUse(const SlotPtr& slot);

  // Food stands for none yet.
  ItemType _itemType = ItemType::Food;
};

}  // namespace velkaro
