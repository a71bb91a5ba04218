#pragma once

// The rows that describe who fights: survivors and zombies.

#include "config/row.h"

namespace velkaro::cfg {

// A survivor's occupation and the talent that it gives the camp.
struct Role final : Row {
  std::string Id;
  std::string Name;
  std::string Intro;
  std::string Desc;
  std::string Param0;  // the talent's value at level 1
  std::string Param1;  // added with each further level
  std::string Icon;
  int OpenStatus = 0;  // 1: offered from the start

  std::string_view SchemaName() const override { return "Role"; }
  std::vector<Column> Columns() override;
};

// A mutation that the lab can give a survivor.
struct ShengHua final : Row {
  int Id = 0;
  std::string Name;  // empty: not offered
  std::string Desc;
  std::vector<std::string> Cailiaos;  // each operation uses up one of the first
  LevelCells Levels;

  std::string_view SchemaName() const override { return "ShengHua"; }
  std::vector<Column> Columns() override;
};

// A tactic that a survivor can be given at night.
struct ZhanShu final : Row {
  int Id = 0;
  std::string Name;  // empty: not offered
  std::string Desc;
  std::string Param0;
  std::string Param1;

  std::string_view SchemaName() const override { return "ZhanShu"; }
  std::vector<Column> Columns() override;
};

// A kind of zombie.
struct Zombie final : Row {
  std::string Id;
  std::string Name;  // empty: never spawns
  std::string Intro;
  int Grade = 0;             // 0 to 3; grades 2 and 3 need their run rules
  int AttackTargetType = 0;  // whom it goes for
  std::string AttackTargetTypeText;
  int AttackType = 0;
  std::string AttackTypeText;
  std::string SkillEffect;
  std::string Skill;  // empty: no skill to show
  std::string SkillParam0;
  std::string SkillParam1;
  std::string SkillParam2;
  std::string SkillParam3;
  std::string SkillParam4;
  std::string BufName;  // the effect that it inflicts, if any
  int AttackRange = 0;  // px
  int AttackCd = 0;     // ms
  int MoveSpeed = 0;    // px/s
  int Health = 0;
  int HealthGrowth = 0;
  int AttackDamage = 0;
  int AttackGrowth = 0;
  int Defense = 0;
  int DefenseGrowth = 0;
  std::string EffectIcon;
  int FlySpeed = 0;  // px/s
  std::string Param0;
  std::string Param1;
  std::string Param2;
  std::string EnterAudio;  // when it enters as a boss
  std::string AttackAudio;
  std::string DeadAudio;
  std::string SkillAudio;
  std::string IconJy;      // in the handbook
  std::string IconStatus;  // in the detail dialog
  int IsOpen = 0;          // 0 means that it may appear

  std::string_view SchemaName() const override { return "Zombie"; }
  std::vector<Column> Columns() override;
};

}  // namespace velkaro::cfg
