#pragma once

#include <string_view>

#include "camp/items/item_type.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class InventoryItem;
class ItemSlot;
class SurvivorInst;
struct RewardItem;

// One item with its count, a weapon with its level, or a reward: the kit's `<ItemCell>`.
class ItemSlotItemCont : public BaseUi {
 public:
  void SetItemSlot(const ItemSlot& itemSlot);
  void SetItem(const InventoryItem& item, int num);
  // A tap on an item opens its sheet, with the count as `ShowDetModal` takes it.
  void SetItem(const RewardItem& rewardItem, bool showNum = false, int num = 0);
  void SetExp(int exp);
  // Coins.
  void SetJinBi(int num);
  // With as many as the camp owns.
  void SetItemInWarehouse(ItemType itemType, std::string_view dataId);

 private:
  void ShowAmount(std::string_view icon, int num) const;
  void ShowSurvivor(const SurvivorInst& survivor) const;

  Ref<UIEventListener> _rewardTap;
};

}  // namespace velkaro
