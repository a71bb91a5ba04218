#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/rows_fwd.h"

namespace velkaro {

class InventoryItem;

// Small questions about table rows. Their descriptions are filled by param_show.h.
namespace TableHelper {

// In the table's order.
template <class Table, class Filter>
auto RowsWhere(const Table& table, Filter filter) {
  std::vector<decltype(table.DataList().data())> rows;
  for (const auto& row : table.DataList()) {
    if (filter(row)) rows.push_back(&row);
  }
  return rows;
}

// Any level outside 1 to 9 reads the tenth.
float LevelParam(const cfg::ShengHua& mutation, int level);
float LevelParam(const cfg::WeaponFeature& feature, int level);
// A parameter in design pixels, as world units.
float ParamPxToFloatUnit(std::string_view param);

// With the discount of the camp's builders.
int BuildCost(const cfg::Build& build);
// Melee.
bool IsJinZhan(const cfg::Weapon& weapon);
bool WeaponFeatureMatch(const cfg::WeaponFeature& feature, const InventoryItem& weapon);
// May turn up as a run's new kind of zombie.
bool IsUnlock(const cfg::Zombie& zombie);
// Needs no run rule.
bool IsOpenFromStart(const cfg::Role& role);

// The paths of pictures. `icon` is a row's `Icon`.
std::string InventoryIcon(std::string_view icon);
std::string WeaponFeatureTypeSprite(const cfg::WeaponFeature& feature);
std::string WeaponFeatureTypeGraySprite(const cfg::WeaponFeature& feature);

}  // namespace TableHelper
}  // namespace velkaro
