#pragma once

// The sample table, which shows the kinds of column that no real table needs: flags, optional numbers,
// nested records and links between rows. It is loaded with the others; the game never reads it.

#include "config/row.h"

namespace velkaro::cfg {
namespace item {

enum class EQuality { WHITE = 1, BLUE = 2, PURPLE = 3, RED = 4 };
enum class AccessFlag { WRITE = 1, READ = 2, TRUNCATE = 4, NEW = 8, READ_WRITE = WRITE | READ };

struct ItemExchange final : Row {
  int Id = 0;
  int Num = 0;

  std::string_view SchemaName() const override { return "item.ItemExchange"; }
  std::vector<Column> Columns() override;
};

}  // namespace item

struct Item final : Row {
  int Id = 0;
  std::string Name;
  std::string Desc;
  int Price = 0;
  int UpgradeToItemId = 0;
  std::optional<std::int64_t> ExpireTime;
  bool BatchUseable = false;
  item::ItemExchange ExchangeStream;
  std::vector<item::ItemExchange> ExchangeList;
  item::ItemExchange ExchangeColumn;

  const Item* UpgradeToItemId_Ref = nullptr;

  std::string_view SchemaName() const override { return "Item"; }
  std::vector<Column> Columns() override;
  void ResolveRef(const Tables& tables) override;
};

}  // namespace velkaro::cfg
