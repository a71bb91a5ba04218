/*
 * Drives the trader's screens in both directions: buying goods, taking them all after a video, and
 * selling from the warehouse. TradeTest puts offers into the camp's TradeEvent, enters the day and
 * opens the goods; SellTest builds on it and opens the sale with no offers at all. Outcomes are
 * read both from the screens and from the coins, warehouse and isBuy marks that the screens share.
 * Screens close and rows change over frames, so many checks come after Frames(), and the limit on
 * slots is set before a new run starts.
 */
#include "app/translation.h"
#include "camp/lifetime/stat_data.h"
#include "camp/trade/trade_event.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "ui/day/day_fixture.h"
#include "ui/features/trade/trade_refresh_modal.h"
#include "ui/widgets/items/item_slot_item_cont.h"

namespace velkaro {
namespace {

constexpr std::string_view kList = "TradeListModal/Content/List";

// The price is for the whole offer, not for one piece: 3 food at 40 cost 40 coins. The mark isBuy
// is left as made.
std::shared_ptr<TradeItem> Offer(ItemPtr item, int num, int price) {
  auto offer = std::make_shared<TradeItem>();
  offer->inventoryItem = std::move(item);
  offer->num = num;
  offer->price = price;
  return offer;
}

class TradeTest : public DayTest {
 protected:
  // The visit is written into the camp before EnterDay, so that the day screen comes up with the
  // trader already there. The list may be empty, which is enough for a sale.
  void Visit(std::vector<std::shared_ptr<TradeItem>> offers) {
    TradeEvent& trade = Camp().TradeEvent();
    trade.hasTrader = true;
    trade.tradeItems = std::move(offers);
    EnterDay();
  }
  // ModifyCoins takes a difference, so the target is turned into one: with 100 coins held,
  // SetCoins(39) passes -61.
  static void SetCoins(int coins) { Camp().Coins().ModifyCoins(coins - Camp().Coins().GetCurrentCoins()); }
  static int Stock(ItemType type, std::string_view id) { return Camp().Warehouse().Num(type, id); }
  // In the trader's greeting, CancelBtn leads to the goods and OkBtn to the sale, which OpenSale
  // uses.
  void OpenGoods() {
    Tap("DayPanel/TradeBtn");
    Tap("TradeModal/Content/CancelBtn");
  }
  std::string PriceOf(int index) const { return RowObject(index).Child("Price/Text").Get<Label>().Text(); }
  // Rows stand in the order of tradeItems, so one index serves for both. An index past the last
  // row throws.
  Object& RowObject(int index) const { return *At(kList).Children().at(index); }
};

TEST_F(TradeTest, ABoughtGoodIsPaidForStoredAndMarked) {
  Visit({Offer(InventoryItem::GenFoodItem(), 3, 40),
         Offer(InventoryItem::GetNewPropItem(kPiggyBank.Key()), 1, 90)});
  // One coin short of the price of 40: the purchase must be refused, with the dialog left open and
  // nothing stored.
  SetCoins(39);
  const int food = Camp().Warehouse().FoodNum();
  OpenGoods();
  EXPECT_EQ(PriceOf(0), "40");
  EXPECT_FALSE(RowObject(0).Child("Buyed").IsActive());

  Tap(RowObject(0));
  EXPECT_EQ(Text("TradeBuyModal/Content/NormalDet/Num"), "x3");
  EXPECT_EQ(Text("TradeBuyModal/Content/NormalDet/BuyBtn/Price"), "Price: 40");
  Tap("TradeBuyModal/Content/NormalDet/BuyBtn");
  EXPECT_EQ(Text("UiTip"), "Not enough coins.");
  EXPECT_TRUE(IsShown("TradeBuyModal"));
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food);

  // The dialog is still open from the refusal, and the same button must now go by the new balance,
  // which is exactly enough.
  SetCoins(40);
  const int64_t spentBefore = Stats().buyCostJinBi;
  Tap("TradeBuyModal/Content/NormalDet/BuyBtn");
  Frames();
  EXPECT_FALSE(Find("TradeBuyModal"));
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), 0);
  EXPECT_EQ(Text("UiTip"),
            fmt::format("Bought {} ×3 for 40 coins.",
                        Translate(TextId{Camp().TradeEvent().tradeItems[0]->inventoryItem->Name})));
  EXPECT_EQ(Stats().buyCostJinBi, spentBefore + 40);
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food + 3);
  EXPECT_TRUE(Camp().TradeEvent().tradeItems[0]->isBuy);
  EXPECT_TRUE(RowObject(0).Child("Buyed").IsActive());

  // A bought good can still be looked at, but no longer bought.
  Tap(RowObject(0));
  EXPECT_FALSE(IsShown("TradeBuyModal/Content/NormalDet/BuyBtn"));
}

// Paid for with nowhere to put it, a good would be lost.
TEST_F(TradeTest, AFullWarehouseBuysNothingAndKeepsTheCoins) {
  // The limit comes before StartNewRun, so that the new camp begins under it, and Visit comes
  // after, since it writes into the camp then in play.
  SetGlobal(kWarehouseSlotLimit, "1");
  StartNewRun();
  Visit({Offer(InventoryItem::GetNewPropItem(kPiggyBank.Key()), 1, 90)});
  SetCoins(100);
  OpenGoods();
  Tap(RowObject(0));
  Tap("TradeBuyModal/Content/NormalDet/BuyBtn");
  EXPECT_EQ(Text("UiTip"), "The warehouse is full: make room before you buy this.");
  EXPECT_TRUE(IsShown("TradeBuyModal"));
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), 100);
  EXPECT_EQ(Stock(ItemType::Prop, kPiggyBank.Key()), 0);
  EXPECT_FALSE(Camp().TradeEvent().tradeItems[0]->isBuy);
}

// Handed over with nowhere to put them, goods would be lost: what does not fit stays on offer.
TEST_F(TradeTest, TakingEveryGoodIntoAFullWarehouseLeavesWhatDoesNotFitWithTheTrader) {
  SetGlobal(kWarehouseSlotLimit, "1");
  StartNewRun();
  // Makes sure of the ground the test stands on: two food still fit although there is no slot for
  // the piggy bank.
  ASSERT_TRUE(Camp().Warehouse().HasRoomFor(*InventoryItem::GenFoodItem(), 2));
  // What does not fit is offered first, so a handover that stopped at the first failure would miss
  // the food and be noticed.
  Visit({Offer(InventoryItem::GetNewPropItem(kPiggyBank.Key()), 1, 90),
         Offer(InventoryItem::GenFoodItem(), 2, 10)});
  const int food = Camp().Warehouse().FoodNum();
  OpenGoods();
  Tap("TradeListModal/Content/RefreshBtn");
  Tap("Dialog/Content/OkAdBtn");
  WatchAd();
  Frames();
  EXPECT_EQ(Text("UiTip"), "The warehouse is full: what did not fit stays with the trader.");
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food + 2);
  EXPECT_TRUE(RowObject(1).Child("Buyed").IsActive());
  EXPECT_EQ(Stock(ItemType::Prop, kPiggyBank.Key()), 0);
  EXPECT_FALSE(Camp().TradeEvent().tradeItems[0]->isBuy);
  EXPECT_FALSE(RowObject(0).Child("Buyed").IsActive());
}

// A bought weapon comes again as a copy, which needs a slot of its own: the bought one's is no room for it.
TEST_F(TradeTest, TakingEveryGoodKeepsABoughtWeaponsCopyWithTheTraderWhenNoSlotIsFree) {
  SetGlobal(kWarehouseSlotLimit, "3");
  StartNewRun();
  // With two of three slots in use, exactly one is free. Buying the pistol takes it, and the copy
  // handed over later finds none.
  ASSERT_EQ(Camp().Warehouse().ItemSlots().size(), 2u);
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem(kPistol.Key());
  Visit({Offer(pistol, 1, 10)});
  SetCoins(100);
  OpenGoods();
  Tap(RowObject(0));
  Tap("TradeBuyModal/Content/WeaponDet/BuyBtn");
  Frames();
  ASSERT_EQ(Stock(ItemType::Weapon, kPistol.Key()), 1);

  Tap("TradeListModal/Content/RefreshBtn");
  Tap("Dialog/Content/OkAdBtn");
  WatchAd();
  Frames();
  EXPECT_EQ(Text("UiTip"), "The warehouse is full: what did not fit stays with the trader.");
  EXPECT_EQ(Stock(ItemType::Weapon, kPistol.Key()), 1);
  // The row keeps its mark from the purchase, even though the copy was not handed over.
  EXPECT_TRUE(RowObject(0).Child("Buyed").IsActive());
}

TEST_F(TradeTest, HagglersLowerThePriceOnlyForATraderWhoMetThem) {
  Recruit(kHagglerRole);
  Visit({Offer(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 1, 25)});
  const int full = 25;
  const float cut = Camp().OccupationTalent(kHagglerRole).Param0LevelValue();
  OpenGoods();
  // A haggler in the camp does not lower the price by himself; the visit's own flag must be set as
  // well.
  EXPECT_EQ(PriceOf(0), "25");
  // Set while the list is already open: the dialog opened next reads the flag afresh. The reduced
  // price is rounded up, so a cut of 0.1 would turn 25 into 22.5 and then 23.
  Camp().TradeEvent().IsTalnetTrigger = true;
  Tap(RowObject(0));
  EXPECT_TRUE(IsShown("TradeBuyModal/Content/NormalDet/OccTrigger"));
  EXPECT_EQ(Text("TradeBuyModal/Content/NormalDet/BuyBtn/Price"),
            fmt::format("Price: {}", static_cast<int>(std::ceil(full - cut * full))));
}

TEST_F(TradeTest, TheKindChooserHandsTheChosenKindsOnAfterAVideo) {
  Visit({});
  std::vector<ItemType> chosen;
  // Tells an action that ran with no kinds from one that never ran, which the empty list alone
  // could not.
  bool answered = false;
  Ui().ShowModal<TradeRefreshModal>().SetAction({&Ui(), [&](std::vector<ItemType> kinds) {
                                                   chosen = std::move(kinds);
                                                   answered = true;
                                                 }});
  EXPECT_FALSE(At("TradeRefreshModal/Content/OkBtn").Get<Button>().IsInteractable());
  Tap("TradeRefreshModal/Content/TypeList/Weapon");
  Tap("TradeRefreshModal/Content/OkBtn");
  WatchAd();
  Frames();
  EXPECT_TRUE(answered);
  EXPECT_THAT(chosen, testing::ElementsAre(ItemType::Weapon));
  EXPECT_FALSE(Find("TradeRefreshModal"));
  EXPECT_EQ(Text("UiTip"), "The trader obliges!");
}

TEST_F(TradeTest, TakingEveryGoodAfterAVideoGivesABoughtWeaponAsAWeaponOfItsOwn) {
  // The weapon's level is given here; it must show up in the message as "Lv.4", where other goods
  // show their count.
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem(kPistol.Key(), 4);
  Visit({Offer(pistol, 1, 10), Offer(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 1, 10)});
  SetCoins(100);
  const int beers = Stock(ItemType::Supplies, kBeer.Key());
  OpenGoods();
  Tap(RowObject(0));
  Tap("TradeBuyModal/Content/WeaponDet/BuyBtn");
  // One pistol, of level 4.
  EXPECT_EQ(Text("UiTip"), fmt::format("Bought {} Lv.4 for 10 coins.", Translate(TextId{pistol->Name})));
  Frames();
  ASSERT_EQ(Stock(ItemType::Weapon, kPistol.Key()), 1);

  Tap("TradeListModal/Content/RefreshBtn");
  Tap("Dialog/Content/OkAdBtn");
  // A video broken off hands over nothing and leaves the goods on offer, so the same way can be
  // gone again below.
  SkipAd();
  Frames();
  EXPECT_THAT(Text("InfoTip"), testing::HasSubstr("did not finish"));
  EXPECT_EQ(Stock(ItemType::Supplies, kBeer.Key()), beers);

  Tap("TradeListModal/Content/RefreshBtn");
  Tap("Dialog/Content/OkAdBtn");
  WatchAd();
  Frames();
  // 100 less the 10 paid for the pistol: goods taken after the video cost no coins.
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), 90);
  EXPECT_EQ(Stock(ItemType::Supplies, kBeer.Key()), beers + 1);
  std::vector<std::string> pistols;
  // Goes through the slots because a count of two would not show whether the pistols are distinct.
  // Each needs a UniqueId of its own, or two slots would hold the same weapon.
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Is(ItemType::Weapon, kPistol.Key())) pistols.push_back(slot->Item()->UniqueId);
  }
  ASSERT_EQ(pistols.size(), 2u);
  EXPECT_NE(pistols[0], pistols[1]);
  // The skipped video is not counted, so two attempts make one refresh.
  EXPECT_EQ(Camp().TradeEvent().refreshCounter, 1);
  EXPECT_TRUE(RowObject(1).Child("Buyed").IsActive());
}

}  // namespace
}  // namespace velkaro

namespace velkaro {
namespace {

// The sale has two lists side by side: the goods still in stock, and the lines chosen to be sold.
// A good moves from one to the other.
constexpr std::string_view kStock = "TradeSellModal/Content/InventoryList/Viewport/Content";
constexpr std::string_view kLines = "TradeSellModal/Content/SellList/Viewport/Content";

class SellTest : public TradeTest {
 protected:
  void OpenSale() {
    Visit({});
    Tap("DayPanel/TradeBtn");
    Tap("TradeModal/Content/OkBtn");
  }
  // Rows marked for destruction can remain children until the frame is over. They are left out, so
  // that rows can be counted right after a tap, without running frames first.
  std::vector<Ref<Object>> Rows(std::string_view list) const {
    std::vector<Ref<Object>> rows;
    for (const Ref<Object>& row : At(list).Children()) {
      if (!row->IsDoomed()) rows.push_back(row);
    }
    return rows;
  }
  // Rows carry no id, so the row is found by the translated name it shows. The id must be a key of
  // TbSupplies. If no row matches it throws, which fails the test at once.
  Object& StockRowOf(std::string_view id) const {
    for (const Ref<Object>& row : Rows(kStock)) {
      const Object& cell = row->TryGetInChildren<ItemSlotItemCont>()->Self();
      if (cell.Child("Name").Get<Label>().Text() == Translate(TextId{Tables().TbSupplies[id].Name}))
        return *row;
    }
    throw std::runtime_error("no row for " + std::string(id));
  }
  Object& Line(size_t index) const { return *Rows(kLines).at(index); }
  int LinePrice(size_t index) const {
    const std::string text = Line(index).Child("Price").Get<Label>().Text();
    // Reads the number after the colon: "Price: 40" leaves " 40", and stoi skips the space.
    // Without a colon, npos + 1 wraps to 0 and the whole text is read.
    return std::stoi(text.substr(text.find(':') + 1));
  }
};

TEST_F(SellTest, ChosenStacksSellTogetherForTheirPricesAndLeaveTheWarehouse) {
  // Guarantees a stack of at least three, since the line is raised to three pieces below.
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 3);
  OpenSale();
  const int coins = Camp().Coins().GetCurrentCoins();
  const int beers = Stock(ItemType::Supplies, kBeer.Key());
  EXPECT_TRUE(IsShown("TradeSellModal/Content/SellList/EmptyTip"));
  EXPECT_FALSE(IsShown("TradeSellModal/Content/OkBtn"));
  const size_t kinds = Rows(kStock).size();

  Tap(StockRowOf(kBeer.Key()).Child("Add"));
  // The whole kind leaves the stock list, even though the line starts with a single piece.
  EXPECT_EQ(Rows(kStock).size(), kinds - 1);
  ASSERT_EQ(Rows(kLines).size(), 1u);
  const int unit = LinePrice(0);
  Tap(Line(0).Child("Add"));
  Tap(Line(0).Child("Add"));
  // One piece from the first tap and two more make three; taking one off with "Jian" leaves two,
  // which is what gets sold.
  EXPECT_EQ(LinePrice(0), 3 * unit);
  Tap(Line(0).Child("Jian"));
  EXPECT_EQ(LinePrice(0), 2 * unit);

  Tap("TradeSellModal/Content/OkBtn");
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 2 * unit);
  EXPECT_EQ(Stock(ItemType::Supplies, kBeer.Key()), beers - 2);
  // The message counts kinds, not pieces: two beers are one kind.
  EXPECT_EQ(Text("UiTip"), fmt::format("Sold 1 kind of goods for {} coins.", 2 * unit));
  EXPECT_TRUE(Rows(kLines).empty());
  EXPECT_TRUE(IsShown("TradeSellModal"));
}

TEST_F(SellTest, ALineNeverHoldsMoreThanItsStackAndGoesBackWhenEmptied) {
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 2);
  OpenSale();
  const size_t kinds = Rows(kStock).size();
  // A tap on the row itself goes through a detail dialog, unlike its Add button, which makes the
  // line directly.
  Tap(StockRowOf(kBeer.Key()));
  Tap("TradeSellDetModal/Content/NormalDet/OkBtn");
  Frames();
  ASSERT_EQ(Rows(kLines).size(), 1u);
  // The count is the buttons' to set: the field takes no typing that could make it say what will not be sold.
  Tap(Line(0).Child("Num"));
  EXPECT_FALSE(Line(0).Child("Num").Get<TextField>().HasFocus());
  // Read from the warehouse instead of taken as 2, as the camp may have had beer before.
  const int stack = Camp().Warehouse().Num(ItemType::Supplies, kBeer.Key());
  // The line already holds one, so these taps go three past the stack: with 2 in stock they would
  // reach 5, and the line must stay at 2.
  for (int tap = 0; tap < stack + 2; ++tap) Tap(Line(0).Child("Add"));
  EXPECT_EQ(Line(0).Child("Num").Get<TextField>().Text(), std::to_string(stack));

  for (int tap = 0; tap < stack; ++tap) Tap(Line(0).Child("Jian"));
  EXPECT_TRUE(Rows(kLines).empty());
  EXPECT_EQ(Rows(kStock).size(), kinds);
  EXPECT_TRUE(IsShown("TradeSellModal/Content/SellList/EmptyTip"));
}

TEST_F(SellTest, AuctioneersRaiseEachLineRoundedUpByItself) {
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 3);
  OpenSale();
  Tap(StockRowOf(kBeer.Key()).Child("Add"));
  const int base = LinePrice(0);
  EXPECT_FALSE(Line(0).Child("OccTrigger").IsActive());
  // The sale is closed and opened again so that the new line is made with the auctioneer in the
  // camp. The greeting is still there beneath it.
  Tap("TradeSellModal/Content/Close");
  Frames();

  Recruit(kAuctioneerRole);
  Tap("TradeModal/Content/OkBtn");
  Tap(StockRowOf(kBeer.Key()).Child("Add"));
  const float bonus = Camp().OccupationTalent(kAuctioneerRole).Param0LevelValue();
  EXPECT_TRUE(Line(0).Child("OccTrigger").IsActive());
  // The raised price is rounded up: a base of 7 with a bonus of 0.1 would give 7.7 and so 8.
  EXPECT_EQ(LinePrice(0), static_cast<int>(std::ceil((1.0f + bonus) * static_cast<float>(base))));
}

TEST_F(SellTest, FoodIsSoldAmongTheSupplies) {
  OpenSale();
  // StockRowOf throws when no row shows the name, so the absence of a throw is the whole check.
  EXPECT_NO_THROW(StockRowOf("1"));
}

}  // namespace
}  // namespace velkaro
