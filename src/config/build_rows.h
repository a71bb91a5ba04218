#pragma once

// The two rows of a building type; both have the type's id.

#include "config/row.h"

namespace velkaro::cfg {

// A building type. Parameter k at level L is `Paramk` + `ParamkGrow` * (L - 1), up to `ParamkMax`.
struct Build final : Row {
  std::string Id;
  std::string Name;  // empty: not listed
  int Sort = 0;
  std::string Intro;
  std::string Skill;
  std::string SkillDesc;
  int BasicCost = 0;
  int BasicLevelupCost = 0;  // the upgrade from level 1
  int LevelupCost = 0;       // added to that with each level
  int LevelMax = 0;
  int BasicDurable = 0;
  int DurableGrow = 0;
  int BasicDefense = 0;
  int DefenseGrow = 0;
  std::string Param0Name;
  std::string Param0;  // the night skill's cooldown in seconds; empty: no skill
  std::string Param0Grow;
  std::string Param0Max;
  std::string Param1Name;
  std::string Param1;
  std::string Param1Grow;
  std::string Param1Max;
  std::string Param2Name;
  std::string Param2;
  std::string Param2Grow;
  std::string Param2Max;
  std::string Param3Name;
  std::string Param3;
  std::string Param3Grow;
  std::string Param3Max;
  std::string Param4Name;
  std::string Param4;
  std::string Param4Grow;
  std::string Param4Max;
  std::string SkillAudio;
  std::string SkillEndAudio;

  std::string_view SchemaName() const override { return "Build"; }
  std::vector<Column> Columns() override;
};

// What a building gains while it has an administrator.
struct BuildGly final : Row {
  std::string Id;
  std::string Desc;
  std::string Param0;  // the bonus; the other four are only shown
  std::string Param1;
  std::string Param2;
  std::string Param3;
  std::string Param4;

  std::string_view SchemaName() const override { return "BuildGly"; }
  std::vector<Column> Columns() override;
};

}  // namespace velkaro::cfg
