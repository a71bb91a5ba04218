#pragma once

// The rows of everything that the warehouse holds. A row with an empty `Name` is switched off.

#include "config/row.h"

namespace velkaro::cfg {

// A kind of weapon.
struct Weapon final : Row {
  std::string Id;
  std::string Name;
  std::string Intro;
  int WeaponType = 0;  // 1 and 2 are melee
  std::string WeaponTypeName;
  int Price = 0;
  int AttackType = 0;   // 2 is ranged
  int AttackRange = 0;  // px
  int AttackCd = 0;     // ms
  int AttackDamage = 0;
  int AttackGrowth = 0;
  int Durability = 0;
  std::string EffectIcon;
  int FlySpeed = 0;  // px/s
  std::string Icon;
  std::string ModelPic;
  std::string AttackAudio;

  std::string_view SchemaName() const override { return "Weapon"; }
  std::vector<Column> Columns() override;
};

// A feature that the workshop can build into a weapon.
struct WeaponFeature final : Row {
  int Id = 0;
  std::string Name;
  std::string Desc;
  int WeaponType = 0;  // the id of the weapon that it fits; 0 fits all
  std::string WeaponTypeDesc;
  std::vector<std::string> Cailiaos;  // each operation uses up one of the first
  std::string Param1;
  std::string Param2;
  LevelCells Levels;
  int Cost1 = 0;
  int Cost2 = 0;
  int Cost3 = 0;
  int Cost4 = 0;
  int Cost5 = 0;
  std::string Audio1;  // the shot, hit or trigger
  std::string Audio2;  // the explosion or follow-up

  std::string_view SchemaName() const override { return "WeaponFeature"; }
  std::vector<Column> Columns() override;
};

// Food, water, or something that a survivor takes for an effect.
struct Supplies final : Row {
  std::string Id;
  std::string Name;
  std::string Intro;
  std::string Price;
  std::string SubType;  // "2": can be used, and found at random
  std::string Effect;
  std::string Overlay;  // taken again: "1" adds the nights, "0" stacks, anything else starts afresh
  std::string Param0;   // the effect's value
  std::string Param1;   // the nights it lasts, or its charges; empty is for good
  std::string Param2;
  std::string Icon;
  int IsOpen = 0;  // 0 means that it can be found

  std::string_view SchemaName() const override { return "Supplies"; }
  std::vector<Column> Columns() override;
};

// A gadget that the camp uses up.
struct Prop final : Row {
  std::string Id;
  std::string Name;
  std::string Intro;
  int UseRange = 0;  // 1 by day, 2 at night
  int Price = 0;
  std::string SkillEffect;
  std::string Param0;
  std::string Param1;
  std::string Param2;
  std::string Icon;
  std::string UseAudio;
  int IsOpen = 0;  // 0 means that it can be found

  std::string_view SchemaName() const override { return "Prop"; }
  std::vector<Column> Columns() override;
};

// A material for the lab or the workshop.
struct CaiLiao final : Row {
  std::string Id;
  std::string Name;
  int Type = 0;  // 0 bio, 1 weapon
  std::string Intro;
  int Price = 0;
  std::string Icon;
  int IsOpen = 0;  // 0 means that it can be found

  std::string_view SchemaName() const override { return "CaiLiao"; }
  std::vector<Column> Columns() override;
};

}  // namespace velkaro::cfg
