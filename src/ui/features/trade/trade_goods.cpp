#include "ui/features/trade/trade_goods.h"

#include <string>

#include "camp/camp_manager.h"
#include "camp/trade/trade_event.h"
#include "ui/framework/base_ui.h"
#include "ui/widgets/items/item_slot_item_cont.h"

namespace velkaro {

void ShowTradeItem(Object& row, const TradeItem& offer) {
  row.Child("Item").Get<ItemSlotItemCont>().SetItem(*offer.inventoryItem, offer.num);
  row.Child("Buyed").SetActive(offer.isBuy);
  BaseUi::SetLabel(row.Child("Price"), std::to_string(offer.BuyPrice()));
}

bool TakeAllGoods(TradeEvent& trade) {
  bool allFit = true;
  for (const TradeItemPtr& offer : std::vector(trade.tradeItems)) {
    if (!Camp().Warehouse().HasRoomFor(*offer->inventoryItem, offer->num)) {
      allFit = false;
      continue;
    }
    const bool isBoughtWeapon = offer->isBuy && offer->inventoryItem->Type == ItemType::Weapon;
    Camp().Warehouse().AddItem(isBoughtWeapon ? offer->inventoryItem->Copy() : offer->inventoryItem,
                               offer->num);
    offer->isBuy = true;
  }
  trade.refreshCounter = 1;
  return allFit;
}

}  // namespace velkaro
