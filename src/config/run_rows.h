#pragma once

// The rows that a player picks from before a run.

#include "config/row.h"

namespace velkaro::cfg {

// A difficulty. Each `Config<N>` replaces the value of the global-config row whose id is N.
struct Difficult final : Row {
  int Id = 0;
  std::string Name;
  std::string Desc;
  float InitScoreFactor = 0;
  float Config37 = 0;
  float Config38 = 0;
  float Config41 = 0;
  float Config47 = 0;
  float Config131 = 0;
  float Config320 = 0;
  float Config321 = 0;
  float Config111 = 0;
  float Config49 = 0;
  float Config118 = 0;

  std::string_view SchemaName() const override { return "Difficult"; }
  std::vector<Column> Columns() override;
};

// A run rule: a boon or a handicap.
struct FaZhe final : Row {
  int Id = 0;
  int Sort = 0;
  std::string Name;
  std::string Desc;
  int Type = 0;         // 0 a boon, 1 a handicap
  int UnlockPoint = 0;  // its price in rule points
  float Factor = 0;     // multiplies the run's score
  std::string Param0;
  std::string Param1;
  std::string Param2;

  std::string_view SchemaName() const override { return "FaZhe"; }
  std::vector<Column> Columns() override;
};

}  // namespace velkaro::cfg
