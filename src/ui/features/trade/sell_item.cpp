/*
 * Matches a sale line to a warehouse slot by the item's UniqueId, and prices the line with or
 * without the auctioneers' talent.
 */
#include "ui/features/trade/sell_item.h"

#include "engine/core/numbers.h"

#include "camp/camp_manager.h"
#include "camp/items/item_slot.h"
#include "camp/trade/trade_event.h"
#include "rules/ids.h"

namespace velkaro {

bool SellItem::IsItem(const ItemSlot& slot) const {
  return itemSlot->Item()->UniqueId == slot.Item()->UniqueId;
}

int SellItem::Price(bool bContainTalent) const {
  const int base = Camp().TradeEvent().SellPrice(*itemSlot->Item()) * count;
  if (!bContainTalent) return base;
  const Talent talent = Camp().OccupationTalent(kAuctioneerRole);
  if (talent.level < 1) return base;
  // A base of 25 with a bonus of 0.1 gives 27.5, paid as 28.
  return CeilToInt((1.0f + talent.Param0LevelValue()) * static_cast<float>(base));
}

}  // namespace velkaro
