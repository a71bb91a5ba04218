/*
 * Matches the table columns of the camp's day with the fields of the row object that is asked, by
 * address.
 */
#include "config/day_rows.h"

namespace velkaro::cfg {

using enum Meaning;

std::vector<Column> TanSuo::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Rewards", &Rewards},
      {"Icon", &Icon, kIconName},
  };
}

// The id packs kind and size: kind 2 with size 3 is 2 * 3 + 3 - 3 = 6, and kind 3 with size 1 is
// 7.
std::vector<Column> LaJi::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name, kUnread},
      {"EnergyCost", &EnergyCost},
      {"GanranAdd", &GanranAdd},
      {"Coin", &Coin},
      {"Food", &Food},
      {"Water", &Water},
      {"Weapon", &Weapon},
      {"GanranReduce", &GanranReduce},
      {"SupplierId", &SupplierId},
      {"PropId", &PropId},
      {"LevelUp", &LevelUp},
      {"ZombieLevelReduce", &ZombieLevelReduce},
      {"EnergyAdd", &EnergyAdd},
  };
}

std::vector<Column> Report::Columns() {
  return {
      {"Id", &Id}, {"Desc", &Desc, kTextId}, {"Sort", &Sort}, {"Mark", &Mark}, {"Audio", &Audio, kAudioId},
  };
}

}  // namespace velkaro::cfg
