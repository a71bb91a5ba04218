#pragma once

#include <memory>
#include <vector>

#include "camp/items/item_type.h"
#include "ui/features/trade/sell_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The camp's goods on one side and what it sells to the trader on the other, sold all at once for coins.
class TradeSellModal : public BaseUi {
 public:
  void UpdateSellList();
  void UpdateInventoryList(ItemType itemType);
  bool ContainSellItem(const ItemSlot& slot) const;
  void AddToSell(const std::shared_ptr<ItemSlot>& slot);
  void RemoveSell(const SellItem& line);
  ItemType CurrentItemType() const;
  void UpdateSellItemNumPrice(Object& row, const SellItem& line);
  void UpdataeSellTotalPrice();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Rebuild();
  void BindInventoryRow(const std::shared_ptr<ItemSlot>& slot, Object& row);
  void BindSellRow(size_t index, Object& row);
  void More(size_t index, bool withSound);
  void Fewer(size_t index, bool withSound);
  SellItem* Line(size_t index);
  Object& SellRow(size_t index) const;
  void Sell();

  std::vector<SellItem> _sellItems;
};

}  // namespace velkaro
