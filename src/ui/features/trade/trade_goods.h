#pragma once

#include <memory>

namespace velkaro {

class Object;
class TradeEvent;
struct TradeItem;

using TradeItemPtr = std::shared_ptr<TradeItem>;

// Fills a row of "Prefabs/Game/Day/Trade/TradeItem" with one good: its cell, its price and whether it is
// sold.
void ShowTradeItem(Object& row, const TradeItem& offer);

// Hands every good of the visit to the warehouse at once, those already bought a second time, and marks them
// sold. A weapon bought before comes again as a weapon of its own. A good that the warehouse has no room for
// stays with the trader, unsold; false when any did.
bool TakeAllGoods(TradeEvent& trade);

}  // namespace velkaro
