#pragma once

// The rows of the camp's day: expeditions, scavenging and the morning news.

#include "config/row.h"

namespace velkaro::cfg {

// A place that an expedition can go to.
struct TanSuo final : Row {
  int Id = 0;
  std::string Name;
  std::vector<int> Rewards;  // 1 food, 2 material, 3 prop, 4 supply, 5 experience, 6 coins, else weapon
  std::string Icon;

  std::string_view SchemaName() const override { return "TanSuo"; }
  std::vector<Column> Columns() override;
};

// A scavenging pile: what clearing it costs, and from `Coin` on the weight of each find.
struct LaJi final : Row {
  int Id = 0;  // kind * 3 + size - 3
  std::string Name;
  int EnergyCost = 0;
  float GanranAdd = 0;  // infection gained
  int Coin = 0;
  int Food = 0;
  int Water = 0;
  int Weapon = 0;
  int GanranReduce = 0;
  int SupplierId = 0;
  int PropId = 0;
  int LevelUp = 0;
  int ZombieLevelReduce = 0;
  int EnergyAdd = 0;

  std::string_view SchemaName() const override { return "LaJi"; }
  std::vector<Column> Columns() override;
};

// A kind of morning news.
struct Report final : Row {
  int Id = 0;
  std::string Desc;
  int Sort = 0;
  int Mark = 0;  // 0 green, 1 yellow, 2 red
  std::string Audio;

  std::string_view SchemaName() const override { return "Report"; }
  std::vector<Column> Columns() override;
};

}  // namespace velkaro::cfg
