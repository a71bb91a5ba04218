/*
 * Draws an offer in a list row, and moves all of a visit's offers to the warehouse, going on past
 * those that do not fit.
 */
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
  // Walks a copy, so a change to the trader's list during the loop cannot upset it.
  for (const TradeItemPtr& offer : std::vector(trade.tradeItems)) {
    const bool isBoughtWeapon = offer->isBuy && offer->inventoryItem->Type == ItemType::Weapon;
    // Room is sought for what is handed over: a bought weapon's copy cannot share the bought one's slot.
    const ItemPtr good = isBoughtWeapon ? offer->inventoryItem->Copy() : offer->inventoryItem;
    // Asked offer by offer, so each answer reckons with what the earlier ones took up.
    if (!Camp().Warehouse().HasRoomFor(*good, offer->num)) {
      allFit = false;
      continue;
    }
    Camp().Warehouse().AddItem(good, offer->num);
    offer->isBuy = true;
  }
  trade.refreshCounter = 1;
  return allFit;
}

}  // namespace velkaro
