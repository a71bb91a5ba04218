/*
 * Stages a late run's day with a trader whose five offers are fixed by hand, then photographs
 * buying and selling through the real buttons. EnterTradingDay writes the offers into the camp's
 * trade event before the day opens, and both tours start from it. Offers are later picked by their
 * position in that list, so its order decides what the buying pictures show. The tours go through
 * one chain of modals, and each step relies on the right one being on top.
 */
#include "camp/trade/trade_event.h"
#include "config/tables.h"
#include "playtest/gallery.h"
#include "rules/ids.h"
#include "ui/features/trade/trade_refresh_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

std::shared_ptr<TradeItem> Offer(ItemPtr item, int num, int price, bool bought = false) {
  auto offer = std::make_shared<TradeItem>();
  offer->inventoryItem = std::move(item);
  offer->num = num;
  offer->price = price;
  offer->isBuy = bought;
  return offer;
}

// Rows being removed can still be among the children, so a frame passes and the doomed ones are
// skipped. The index then counts only live rows, and at() throws if there are too few.
Object& Good(Tour& tour, size_t index) {
  tour.Frames();
  std::vector<Ref<Object>> rows;
  for (const Ref<Object>& row : tour.At("TradeListModal/Content/List").Children()) {
    if (!row->IsDoomed()) rows.push_back(row);
  }
  return *rows.at(index);
}

void EnterTradingDay(Tour& tour) {
  tour.BootToTitle(tour.Options());
  StartLateRun();
  Recruit(kHagglerRole);
  Recruit(kAuctioneerRole);
  TradeEvent& trade = Camp().TradeEvent();
  trade.hasTrader = true;
  trade.IsTalnetTrigger = true;
  // The buying tour opens offers 0 and 3, the food and the pistol, so moving an entry changes
  // those pictures. The beer is entered as already bought, to show that state in the list.
  trade.tradeItems = {Offer(InventoryItem::GenFoodItem(), 24, 60),
                      Offer(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 1, 45, true),
                      Offer(InventoryItem::GetNewPropItem(kPiggyBank.Key()), 1, 120),
                      Offer(InventoryItem::GetNewWeaponItem(kPistol.Key(), 6), 1, 300),
                      Offer(InventoryItem::GetNewCaiLiaoItem(InventoryItem::CaiLiaoList()[0]->Id), 1, 35)};
  tour.ContinueToDay();
}

const GalleryTour kBuying("trade-buy", [](Tour& tour) {
  EnterTradingDay(tour);
  tour.Tap("DayPanel/TradeBtn");
  tour.Show("trade-entry", &tour.At("TradeModal"));
  // In this modal the cancel button leads on to the trader's goods, while the OK button leads to
  // selling, as the other tour uses it.
  tour.Tap("TradeModal/Content/CancelBtn");
  tour.Show("trade-goods", &tour.At("TradeListModal"));
  tour.Tap(Good(tour, 0));
  tour.Show("trade-good", &tour.At("TradeBuyModal"));
  Canvas().CloseModal();
  tour.Tap(Good(tour, 3));
  tour.Show("trade-weapon", &tour.At("TradeBuyModal"));
  Canvas().CloseModal();
  tour.Tap("TradeListModal/Content/RefreshBtn");
  tour.Show("trade-take-all", &tour.At("Dialog"));
  // A dialog is closed by its own call, not by CloseModal. The refresh modal is then opened
  // directly, with an empty action because nothing confirms it.
  Canvas().CloseDialog();
  Canvas().ShowModal<TradeRefreshModal>().SetAction({});
  tour.Show("trade-refresh", &tour.At("TradeRefreshModal"));
});

const GalleryTour kSelling("trade-sell", [](Tour& tour) {
  EnterTradingDay(tour);
  // The stock is added before the sale opens, so that there is something for the Add buttons to
  // move.
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 4);
  tour.Tap("DayPanel/TradeBtn");
  tour.Tap("TradeModal/Content/OkBtn");
  tour.Show("trade-sell-empty", &tour.At("TradeSellModal"));
  const std::string stock = "TradeSellModal/Content/InventoryList/Viewport/Content";
  // The first row is looked up again for each tap, so no reference is held to a row that the tap
  // before may have replaced.
  tour.Tap(tour.At(stock).Children().at(0)->Child("Add"));
  tour.Tap(tour.At(stock).Children().at(0)->Child("Add"));
  tour.Frames();
  tour.Tap(tour.At("TradeSellModal/Content/SellList/Viewport/Content").Children().at(0)->Child("Add"));
  tour.Show("trade-sell", &tour.At("TradeSellModal"));
  // Tapping the row itself, and not its Add child, opens the item's details.
  tour.Tap(*tour.At(stock).Children().at(0));
  tour.Show("trade-sell-item", &tour.At("TradeSellDetModal"));
});

}  // namespace
}  // namespace velkaro
