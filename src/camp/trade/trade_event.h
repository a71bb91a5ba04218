#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "camp/items/inventory_item.h"
#include "engine/core/random.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

// One of the trader's goods.
struct TradeItem {
  // Around the number of the day.
  static int RandomWeaponLevel();

  // With the discount of the camp's hagglers.
  int BuyPrice() const;
  void Serialize(JsonArchive& archive);

  ItemPtr inventoryItem;
  int num = 0;
  int price = 0;  // of all its units
  bool isBuy = false;
  NewerFields newerFields;
};

// What one unit of an item is worth for the length of a visit.
struct TradePrice {
  void Serialize(JsonArchive& archive);

  ItemType type = ItemType::Food;
  std::string id;
  int price = 0;
  NewerFields newerFields;
};

// The trader: whether one is in the camp today, and with which goods and prices.
class TradeEvent {
 public:
  // The nightly roll for tomorrow's trader.
  void Calc();
  // Sends the trader away.
  void CalcInit();
  // A random good of a kind; null for coins.
  std::shared_ptr<TradeItem> CreateTradeItem(ItemType type);

  // Of one unit. The first question about an item fixes its price for the visit.
  int Price(const InventoryItem& item);
  static int Price(const TradePrice& unitPrice, const InventoryItem& item, int num);
  // What the trader pays for one unit.
  int SellPrice(const InventoryItem& item);

  void Serialize(JsonArchive& archive);
  void Validate() const;

  bool hasTrader = false;
  std::vector<std::shared_ptr<TradeItem>> tradeItems;
  std::vector<TradePrice> tradePrices;
  int refreshCounter = 0;         // 1 once all the goods have been handed out together
  bool IsTalnetTrigger = false;   // a trader has met a haggler in this run
  bool isTradeTriggered = false;  // a trader has come in this run
  int probT = 0;                  // failed rolls since the last visit
  NewerFields newerFields;

 private:
  bool RollForTrader() const;
  void Arrive();
  void DrawGoods();
  TradePrice UnitPrice(const InventoryItem& item);

  std::optional<RandomStream> _priceStream;
};

}  // namespace velkaro
