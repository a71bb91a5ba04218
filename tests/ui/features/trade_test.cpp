#include "camp/lifetime/stat_data.h"
#include "camp/trade/trade_event.h"
#include "engine/ui/label.h"
#include "ui/day/day_fixture.h"

namespace velkaro {
namespace {

constexpr std::string_view kList = "TradeListModal/Content/List";

std::shared_ptr<TradeItem> Offer(ItemPtr item, int num, int price) {
  auto offer = std::make_shared<TradeItem>();
  offer->inventoryItem = std::move(item);
  offer->num = num;
  offer->price = price;
  return offer;
}

class TradeTest : public DayTest {
 protected:
  void Visit(std::vector<std::shared_ptr<TradeItem>> offers) {
    TradeEvent& trade = Camp().TradeEvent();
    trade.hasTrader = true;
    trade.tradeItems = std::move(offers);
    EnterDay();
  }
  static void SetCoins(int coins) { Camp().Coins().ModifyCoins(coins - Camp().Coins().GetCurrentCoins()); }
  static int Stock(ItemType type, std::string_view id) { return Camp().Warehouse().Num(type, id); }
  void OpenGoods() {
    Tap("DayPanel/TradeBtn");
    Tap("TradeModal/Content/CancelBtn");
  }
  std::string PriceOf(int index) const { return RowObject(index).Child("Price/Text").Get<Label>().Text(); }
  Object& RowObject(int index) const { return *At(kList).Children().at(index); }
};

TEST_F(TradeTest, ABoughtGoodIsPaidForStoredAndMarked) {
  Visit({Offer(InventoryItem::GenFoodItem(), 3, 40), Offer(InventoryItem::GetNewPropItem(kPiggyBank.Key()), 1, 90)});
  SetCoins(39);
  const int food = Camp().Warehouse().FoodNum();
  OpenGoods();
  EXPECT_EQ(PriceOf(0), "＄40");
  EXPECT_FALSE(RowObject(0).Child("Buyed").IsActive());

  Tap(RowObject(0));
  EXPECT_EQ(Text("TradeBuyModal/Content/NormalDet/Num"), "x3");
  EXPECT_EQ(Text("TradeBuyModal/Content/NormalDet/BuyBtn/Price"), "Buy:40");
  Tap("TradeBuyModal/Content/NormalDet/BuyBtn");
  EXPECT_EQ(Text("UiTip"), "Not enough coins.");
  EXPECT_TRUE(IsShown("TradeBuyModal"));
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food);

  SetCoins(40);
  const int64_t spentBefore = Stats().buyCostJinBi;
  Tap("TradeBuyModal/Content/NormalDet/BuyBtn");
  Frames();
  EXPECT_FALSE(Find("TradeBuyModal"));
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), 0);
  EXPECT_EQ(Stats().buyCostJinBi, spentBefore + 40);
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food + 3);
  EXPECT_TRUE(Camp().TradeEvent().tradeItems[0]->isBuy);
  EXPECT_TRUE(RowObject(0).Child("Buyed").IsActive());

  Tap(RowObject(0));
  EXPECT_FALSE(IsShown("TradeBuyModal/Content/NormalDet/BuyBtn"));
}

TEST_F(TradeTest, HagglersLowerThePriceOnlyForATraderWhoMetThem) {
  Recruit(kHagglerRole);
  Visit({Offer(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 1, 25)});
  const int full = 25;
  const float cut = Camp().OccupationTalent(kHagglerRole).Param0LevelValue();
  OpenGoods();
  EXPECT_EQ(PriceOf(0), "＄25");
  Camp().TradeEvent().IsTalnetTrigger = true;
  Tap(RowObject(0));
  EXPECT_TRUE(IsShown("TradeBuyModal/Content/NormalDet/OccTrigger"));
  EXPECT_EQ(Text("TradeBuyModal/Content/NormalDet/BuyBtn/Price"),
            fmt::format("Buy:{}", static_cast<int>(std::ceil(full - cut * full))));
}

TEST_F(TradeTest, TakingEveryGoodAfterAVideoGivesABoughtWeaponAsAWeaponOfItsOwn) {
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem(kPistol.Key(), 4);
  Visit({Offer(pistol, 1, 10), Offer(InventoryItem::GetNewSuppliesItem(kBeer.Key()), 1, 10)});
  SetCoins(100);
  const int beers = Stock(ItemType::Supplies, kBeer.Key());
  OpenGoods();
  Tap(RowObject(0));
  Tap("TradeBuyModal/Content/WeaponDet/BuyBtn");
  Frames();
  ASSERT_EQ(Stock(ItemType::Weapon, kPistol.Key()), 1);

  Tap("TradeListModal/Content/RefreshBtn");
  Tap("Dialog/Content/OkAdBtn");
  SkipAd();
  Frames();
  EXPECT_THAT(Text("InfoTip"), testing::HasSubstr("did not finish"));
  EXPECT_EQ(Stock(ItemType::Supplies, kBeer.Key()), beers);

  Tap("TradeListModal/Content/RefreshBtn");
  Tap("Dialog/Content/OkAdBtn");
  WatchAd();
  Frames();
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), 90);
  EXPECT_EQ(Stock(ItemType::Supplies, kBeer.Key()), beers + 1);
  std::vector<std::string> pistols;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Is(ItemType::Weapon, kPistol.Key())) pistols.push_back(slot->Item()->UniqueId);
  }
  ASSERT_EQ(pistols.size(), 2u);
  EXPECT_NE(pistols[0], pistols[1]);
  EXPECT_EQ(Camp().TradeEvent().refreshCounter, 1);
  EXPECT_TRUE(RowObject(1).Child("Buyed").IsActive());
}

}  // namespace
}  // namespace velkaro
