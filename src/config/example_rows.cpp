/*
 * Describes the sample rows' columns, nested records included, and links a row to another.
 */
#include "config/example_rows.h"

#include "config/tables.h"

namespace velkaro::cfg {

std::vector<Column> item::ItemExchange::Columns() { return {{"Id", &Id}, {"Num", &Num}}; }

std::vector<Column> Item::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name},
      {"Desc", &Desc},
      {"Price", &Price},
      {"UpgradeToItemId", &UpgradeToItemId},
      {"ExpireTime", &ExpireTime},
      {"BatchUseable", &BatchUseable},
      {"ExchangeStream", &ExchangeStream},
      {"ExchangeList", &ExchangeList},
      {"ExchangeColumn", &ExchangeColumn},
  };
}

// The item table must be filled before this runs, and the pointer is good only while that table
// keeps its rows.
void Item::ResolveRef(const Tables& tables) {
  UpgradeToItemId_Ref = tables.TbItem.GetOrDefault(UpgradeToItemId);
}

}  // namespace velkaro::cfg
