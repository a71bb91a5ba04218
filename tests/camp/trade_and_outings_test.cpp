/*
 * Checks when the camp's trader comes and what goods cost, then which places an outing may reach
 * and what finds and piles hold. A test writes the globals or table cells it depends on, runs a
 * step such as `Calc`, `GenReward` or `GenerateReward`, and reads the result. That order matters,
 * because the steps work from the values set before them. Both suites share one fixture.
 */
#include <set>

#include "app/diagnostics.h"
#include "camp/outings/la_ji_inst.h"
#include "camp/outings/tan_suo_inst.h"
#include "camp/rewards/reward_growth.h"
#include "camp/trade/trade_event.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using TablesUtil::SetCell;
using testing::ElementsAre;

class TradeTest : public CampTest {
 protected:
  // With no spread a price follows from its inputs alone, so the tests can expect exact numbers.
  TradeTest() { SetGlobal(kPriceSpread, "0"); }

  static TradeEvent& Trader() { return Camp().TradeEvent(); }
};

TEST_F(TradeTest, EachMissedRollRaisesTheChanceAndEqualityWins) {
  SetGlobal(kTraderChance, "0.3");
  SetGlobal(kFirstTraderBy, "99");
  const Tracked listening;
  std::vector<std::string> words;
  // The colon becomes a space, so index 2 holds the roll and index 4 the chance it was compared
  // with.
  Diagnostics().OnLine.Connect(
      listening, [&](const std::string& line) { words = SplitWords(ReplaceAll(line, ":", " ")); });
  for (int night = 0; night < 500; ++night) {
    // Read before `Calc`, which changes `probT`. After 2 misses the chance is 30 * 3 = 90.
    const int misses = Trader().probT;
    Trader().Calc();
    ASSERT_THAT(words, ElementsAre("trade", "rv", testing::_, "prob", std::to_string(30 * (misses + 1))));
    ASSERT_EQ(Trader().hasTrader, std::stoi(words[2]) <= std::stoi(words[4]));
    ASSERT_EQ(Trader().probT, Trader().hasTrader ? 0 : misses + 1);
    ASSERT_EQ(Trader().tradeItems.size(), Trader().hasTrader ? 5u : 0u);
  }
}

TEST_F(TradeTest, OnlyTheFirstTraderIsPromisedAndARuleKeepsThemAllAway) {
  SetGlobal(kTraderChance, "-1");
  SetGlobal(kFirstTraderBy, "2");
  Camp().OpenFaZheIds = {30};
  Trader().Calc();
  EXPECT_FALSE(Trader().hasTrader);

  // The roll brings nobody at a chance of -1, so this trader comes from the promise, which the
  // blocked call before did not use up.
  Camp().OpenFaZheIds.clear();
  Trader().Calc();
  EXPECT_TRUE(Trader().hasTrader);
  EXPECT_EQ(Camp().Reports.back().DataId, ReportId::kTrader);
  EXPECT_EQ(Camp().LogInsts().back().day, 2);
  EXPECT_EQ(Trader().tradePrices.at(1).id, kWaterSupply);

  Trader().Calc();
  EXPECT_FALSE(Trader().hasTrader);
  EXPECT_THAT(Trader().tradePrices, testing::IsEmpty());
}

TEST_F(TradeTest, PricesRiseWithDayLevelAndAmountButHoldForAVisit) {
  SetGlobal(kWeaponPricePerLevel, "0.1");
  SetGlobal(kDailyInflation, "0.5");
  SetGlobal(kSaleDiscount, "0.5");
  SetCell("TbWeapon", "3", "Price", "100");
  TradeEvent visit;
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem("3", 3);
  // Level 3 lies two steps above level 1: 100 * 1.1 * 1.1 = 121. Half of it, 60.5, is cut to 60
  // for a sale.
  EXPECT_EQ(visit.Price(*pistol), 121);
  EXPECT_EQ(visit.SellPrice(*pistol), 60);
  EXPECT_EQ(visit.Price(*InventoryItem::GetNewWeaponItem("3", 5000)), std::numeric_limits<int>::max());

  const auto food = visit.CreateTradeItem(ItemType::Food);
  EXPECT_EQ(food->price, food->num * visit.Price(*food->inventoryItem));

  // The next day adds half: 181.5, cut to 181. `visit` has priced the pistol before and keeps its
  // 121.
  Game().JieSuan(false);
  EXPECT_EQ(visit.Price(*pistol), 121);
  EXPECT_EQ(TradeEvent().Price(*pistol), 181);
}

TEST_F(TradeTest, AHagglerWhoMeetsTheTraderGetsADiscount) {
  SetCell("TbRole", "5", "Param0", "0.25");
  SetGlobal(kTraderChance, "1");
  const TradeItem good{.price = 10};
  Founder()->SetRoleId(kHagglerRole);
  EXPECT_EQ(good.BuyPrice(), 10);
  Trader().Calc();
  // A quarter off 10 leaves 7.5, which must come out as 8 and not be cut to 7.
  EXPECT_EQ(good.BuyPrice(), 8);
}

using OutingsTest = TradeTest;

TEST_F(OutingsTest, FurtherPlacesOpenBehindVisitedOnes) {
  TanSuoInst map;
  EXPECT_TRUE(map.CanVisit(4));
  EXPECT_FALSE(map.CanVisit(5) || map.CanVisit(17));
  map.Place(1)->IsVisit = true;
  EXPECT_TRUE(map.CanVisit(5));
  EXPECT_FALSE(map.CanVisit(6) || map.CanVisit(9));

  std::set<int> rows;
  for (const auto& place : map.Places) rows.insert(place->DataId);
  // The set drops repeats, so this counts different rows, not places.
  EXPECT_EQ(rows.size(), 12u);

  SurvivorInst& scout = *Founder();
  scout.WorkPlaceId = 5;
  // An assigned scout counts when asked about that place, but nobody is visiting until the state
  // is `GO_OUT`.
  EXPECT_TRUE(map.HasVisiting(5) && !map.HasVisiting() && !map.VisitingPlace());
  scout.WorkState = SurvivorWorkStateEnum::GO_OUT;
  EXPECT_EQ(map.VisitingPlace(), map.Place(5));
}

TEST_F(OutingsTest, FindsAreOfThePlacesKindAndWorthTheTripsLastDay) {
  const auto find = [](const char* kinds, int days) {
    SetCell("TbTanSuo", "1", "Rewards", kinds);
    TanSuoPlace place{.DataId = 1, .RemainDay = days};
    place.GenReward();
    return place.Rewards;
  };
  EXPECT_TRUE(find("", 1).empty());
  for (const auto& [kind, type] : {std::pair{"1", ItemType::Food},
                                   {"2", ItemType::CaiLiao},
                                   {"3", ItemType::Prop},
                                   {"4", ItemType::Supplies},
                                   {"7", ItemType::Weapon}}) {
    EXPECT_EQ(find(kind, 1).at(0).inventoryItem->Type, type) << kind;
  }
  EXPECT_EQ(find("5", 9).at(0).rewardType, RewardType::Exp);
  EXPECT_EQ(find("5", 9).at(0).num, RewardGrowth::Experience(9));
  EXPECT_EQ(find("6", 9).at(0).rewardType, RewardType::JinBi);

  std::set<int> levels;
  // With 3 days left the levels run from 1 to 3, and the fifty finds must show each of them.
  for (int i = 0; i < 50; ++i) levels.insert(find("8", 3).at(0).inventoryItem->Level);
  EXPECT_THAT(levels, ElementsAre(1, 2, 3));
}

TEST_F(OutingsTest, APilesRewardFollowsItsRowAndGrowsWithItsSize) {
  // With a single weighted column the draw has one possible outcome. An empty name leaves all the
  // weights at 0, which yields `JinBi`. Type 2 and Size 3 together read row 6.
  const auto pileOf = [](std::string_view onlyWeight) {
    for (const std::string& column :
         SplitWords("Coin Food Water Weapon GanranReduce SupplierId PropId LevelUp "
                    "ZombieLevelReduce EnergyAdd")) {
      SetCell("TbLaJi", "6", column, column == onlyWeight ? "5" : "0");
    }
    LaJiInst pile{.Type = 2, .Size = 3};
    pile.GenerateReward();
    return pile;
  };
  EXPECT_EQ(pileOf("").RewardItems.at(0).inventoryItem->Type, ItemType::JinBi);
  EXPECT_EQ(pileOf("Water").RewardType, LaJiRewardTypeEnum::Water);
  EXPECT_EQ(pileOf("PropId").RewardItems.at(0).num, 3);
  EXPECT_EQ(pileOf("EnergyAdd").RewardType, LaJiRewardTypeEnum::Energy);
  EXPECT_TRUE(pileOf("EnergyAdd").RewardItems.empty());

  std::set<std::string> weapons;
  std::set<std::string> kinds;
  for (const RewardItem& reward : pileOf("Weapon").RewardItems) {
    weapons.insert(reward.inventoryItem->UniqueId);
    kinds.insert(reward.inventoryItem->ID);
  }
  // Size 3 gives three separate weapons, each with its own `UniqueId`, but of one kind.
  EXPECT_EQ(std::pair(weapons.size(), kinds.size()), std::pair(size_t{3}, size_t{1}));
}

}  // namespace
}  // namespace velkaro
