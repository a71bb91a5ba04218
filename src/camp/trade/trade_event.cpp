/*
 * Decides whether a trader comes, stocks the visit and prices items for buying and selling. Calc
 * clears the last visit and rolls: a success leads through Arrive to DrawGoods, and a failure
 * raises probT, which raises the next chance. The trader's goods and the survivors' own items
 * share tradePrices. UnitPrice looks there first, so an item keeps one price until CalcInit
 * empties the list.
 */
#include "camp/trade/trade_event.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/diagnostics.h"
#include "app/random_streams.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/rewards/reward_manager.h"
#include "camp/save_checks.h"
#include "config/global_keys.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"
#include "rules/my_helper.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

constexpr int kGoodsPerVisit = 5;
constexpr int kCertain = 100;

// The whole numbers from a share below a value to a share above it.
IntPair Around(int value, float shareBelow, float shareAbove) {
  const auto middle = static_cast<float>(value);
  // A value of 40 with shares of 0.5 and 0.25 gives 20 to 50.
  return {SaturateToInt((1 - shareBelow) * middle), SaturateToInt((1 + shareAbove) * middle)};
}

int AtLeastOneAround(int value, FloatKey shareBelow, FloatKey shareAbove) {
  const auto [lo, hi] = Around(value, Global(shareBelow), Global(shareAbove));
  // The low end can reach 0 for small values, so the result is lifted to 1: neither a food pile
  // nor a weapon's level may be empty.
  return std::max(1, Random().RangeInclusive(lo, hi));
}

// A price that has risen by a share with each day, or level, after the first.
int Compounded(float price, FloatKey rise, int count) {
  // The first day or level leaves the price as it is. A price of 100 with a rise of 0.5 becomes
  // 225 at count 3. The power is taken in doubles and saturated at the end, because it outgrows an
  // int in a long run.
  return SaturateToInt(static_cast<double>(price) *
                       std::pow(static_cast<double>(1 + Global(rise)), count - 1.0));
}

// In a very long run prices do reach the largest number.
void RequirePrice(int price) { RequireRange("A price", price, 0, std::numeric_limits<int>::max()); }

int FoodOnOffer() {
  // The amount depends on the rewards' FoodMax, so they are generated here if the game has none
  // yet. Existing ones are used as they are, not drawn again.
  if (!Game().HasRewards()) {
    Game().InitReward();
    Game().Rewards().GenReward();
  }
  return AtLeastOneAround(Game().Rewards().FoodMax(), kTraderFoodBelow, kTraderFoodAbove);
}

}  // namespace

int TradeItem::RandomWeaponLevel() {
  return RaisedLevel(AtLeastOneAround(Camp().Day(), kTraderWeaponLevelBelow, kTraderWeaponLevelAbove));
}

int TradeItem::BuyPrice() const {
  // The stored price stays the full one, and the discount is worked out anew at each call. A price
  // of 90 with a talent of 0.25 comes to 67.5 and is rounded up to 68.
  if (!Camp().TradeEvent().IsTalnetTrigger) return price;
  const auto full = static_cast<float>(price);
  return CeilToInt(full - Camp().OccupationTalent(kHagglerRole).Param0LevelValue() * full);
}

void TradeItem::Serialize(JsonArchive& archive) {
  archive.Field("inventoryItem", inventoryItem);
  archive.Field("num", num);
  archive.Field("price", price);
  archive.Field("isBuy", isBuy);
  archive.KeepUnknown(newerFields);
}

void TradePrice::Serialize(JsonArchive& archive) {
  archive.Field("type", type);
  archive.Field("id", id);
  archive.Field("price", price);
  archive.KeepUnknown(newerFields);
}

void TradeEvent::Calc() {
  // Returning before CalcInit means that this rule leaves the goods, the prices and probT
  // untouched.
  if (Camp().IsFaZheOpen(RuleId::kNoTrader)) return;
  CalcInit();
  if (RollForTrader()) {
    Arrive();
  } else {
    AddToTally(probT);
  }
}

void TradeEvent::CalcInit() {
  // Only the visit is cleared. probT and the two flags about the whole run must survive, since the
  // next roll and BuyPrice read them.
  tradeItems.clear();
  tradePrices.clear();
  refreshCounter = 0;
  hasTrader = false;
}

bool TradeEvent::RollForTrader() const {
  const float base = Global(kTraderChance, Camp().OpenFaZhe(RuleId::kTraderChance));
  // Each failed roll adds the base chance once more: a base of 0.1 after three failures gives 40.
  const int chance = RoundToInt((base + base * static_cast<float>(probT)) * kCertain);
  // The number is drawn even when the visit is overdue, so TradeRandom advances by the same step
  // either way.
  const int roll = Streams().TradeRandom.Range(0, kCertain);
  LogRoll("trade", roll, chance);
  // The roll is made on the eve of the visit.
  const bool overdue = !isTradeTriggered && Camp().Day() >= Global(kFirstTraderBy) - 1;
  // The deadline concerns the first trader only. With kFirstTraderBy at 5, the roll on day 4
  // succeeds whatever the number is.
  return overdue || roll <= chance;
}

void TradeEvent::Arrive() {
  // The exchange returns the old flag, so the log entry is written for the first visit alone. The
  // trader is met the day after the roll, hence the added day.
  if (!std::exchange(isTradeTriggered, true)) Camp().AddLogInst(LogTypeEnum::FirstTrade, Camp().Day() + 1);
  if (Camp().OccupationTalent(kHagglerRole).IsActive()) IsTalnetTrigger = true;
  probT = 0;
  hasTrader = true;
  // Makes the first new price of this visit seed a fresh stream.
  _priceStream.reset();
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    // Called for its side effect: it fixes the price of what the camp already owns before any
    // goods are drawn.
    if (IsItem(slot->Item())) UnitPrice(*slot->Item());
  }
  Camp().AddReport(ReportId::kTrader);
  DrawGoods();
}

void TradeEvent::DrawGoods() {
  for (int draw = 0; draw < kGoodsPerVisit; ++draw) {
    const auto type =
        MyUtil::RandomByWeight<std::optional<ItemType>>({{ItemType::Food, Global(kTraderFoodWeight)},
                                                         {ItemType::Supplies, Global(kTraderSuppliesWeight)},
                                                         {ItemType::Prop, Global(kTraderPropWeight)},
                                                         {ItemType::Weapon, Global(kTraderWeaponWeight)},
                                                         {ItemType::CaiLiao, Global(kTraderMaterialWeight)}});
    // A draw may yield no type, and then the visit simply has fewer than kGoodsPerVisit goods.
    if (type) tradeItems.push_back(CreateTradeItem(*type));
  }
}

std::shared_ptr<TradeItem> TradeEvent::CreateTradeItem(ItemType type) {
  // DrawGoods has no weight for coins, so it does not put this null into tradeItems.
  if (type == ItemType::JinBi) return nullptr;
  const int amount = type == ItemType::Food ? FoodOnOffer() : 1;
  const ItemPtr item = InventoryItem::GenRandomItem(type);
  // The level must be set before Price runs below, because a weapon's price compounds with it.
  if (type == ItemType::Weapon) item->Level = TradeItem::RandomWeaponLevel();
  LogInfo("CreateTradeItem:{}-{}", EnumName(item->Type), item->ID);
  return std::make_shared<TradeItem>(
      TradeItem{.inventoryItem = item, .num = amount, .price = Price(UnitPrice(*item), *item, amount)});
}

TradePrice TradeEvent::UnitPrice(const InventoryItem& item) {
  for (const TradePrice& known : tradePrices) {
    // Only type and id are compared. Two weapons of the same id but different levels share this
    // entry, and Price tells them apart.
    if (item.Is(known.type, known.id)) return known;
  }
  // The stream is not saved. After a load a new one is seeded for items still without a price,
  // while those already in tradePrices keep theirs.
  if (!_priceStream) _priceStream.emplace(Clock().Millisecond());
  const int inflated = Compounded(item.Price(), kDailyInflation, Camp().Day());
  const auto [lo, hi] = Around(inflated, Global(kPriceSpread), Global(kPriceSpread));
  const int price = _priceStream->RangeInclusive(lo, hi);
  LogInfo("TradePrice Type-{} Id-{} Min-{} Max-{}:{}", EnumName(item.Type), item.ID, lo, hi, price);
  tradePrices.push_back({item.Type, item.ID, price});
  // Returned by value, since a later push_back may move the entries.
  return tradePrices.back();
}

int TradeEvent::Price(const InventoryItem& item) { return Price(UnitPrice(item), item, 1); }

int TradeEvent::Price(const TradePrice& unitPrice, const InventoryItem& item, int num) {
  switch (item.Type) {
    case ItemType::Weapon:
      // The unit price is that of a level 1 weapon, and num plays no part.
      return Compounded(static_cast<float>(unitPrice.price), kWeaponPricePerLevel, item.Level);
    // Multiplied in 64 bits, so that a large pile saturates instead of overflowing.
    case ItemType::Food: return SaturateToInt(int64_t{num} * unitPrice.price);
    default: return unitPrice.price;
  }
}

int TradeEvent::SellPrice(const InventoryItem& item) {
  // Starts from the full price, without the hagglers' talent: 80 at a discount of 0.25 sells for
  // 60.
  return MyHelper::ToInt((1 - Global(kSaleDiscount)) * static_cast<float>(Price(item)));
}

void TradeEvent::Serialize(JsonArchive& archive) {
  archive.Field("hasTrader", hasTrader);
  archive.Field("tradeItems", tradeItems);
  archive.Field("tradePrices", tradePrices);
  archive.Field("refreshCounter", refreshCounter);
  archive.Field("IsTalnetTrigger", IsTalnetTrigger);
  archive.Field("isTradeTriggered", isTradeTriggered);
  archive.Field("probT", probT);
  archive.KeepUnknown(newerFields);
}

void TradeEvent::Validate() const {
  RequireRange("The trader's failed rolls", probT, 0, kLargestStoredAmount);
  for (const auto& good : tradeItems) {
    ValidateItem(good->inventoryItem);
    const bool isFood = good->inventoryItem->Type == ItemType::Food;
    // Matches CreateTradeItem, where food alone comes in more than one unit.
    RequireRange("The units of a good", good->num, 1, isFood ? kLargestStoredAmount : 1);
    RequirePrice(good->price);
  }
  for (const TradePrice& known : tradePrices) RequirePrice(known.price);
}

}  // namespace velkaro
