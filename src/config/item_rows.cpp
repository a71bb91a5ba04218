/*
 * Ties the column names of the item rows to the fields that hold their cells, so that `Row` can
 * read, write, show and edit such a row without knowing its type. The type of the field picks the
 * kind of cell, while the third entry only tags its meaning and does not change how `Row` treats
 * it. The order of a list is also the order of the output of `ToJson` and `ToString`. The pointers
 * are good only for this very row, not for a copy of it.
 */
#include "config/item_rows.h"

namespace velkaro::cfg {

using enum Meaning;

std::vector<Column> Weapon::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Intro", &Intro, kTextId},
      {"WeaponType", &WeaponType},
      {"WeaponTypeName", &WeaponTypeName, kUnread},
      {"Price", &Price},
      {"AttackType", &AttackType},
      {"AttackRange", &AttackRange},
      {"AttackCd", &AttackCd},
      {"AttackDamage", &AttackDamage},
      {"AttackGrowth", &AttackGrowth},
      {"Durability", &Durability, kUnread},
      {"EffectIcon", &EffectIcon, kUnread},
      {"FlySpeed", &FlySpeed},
      {"Icon", &Icon, kIconName},
      {"ModelPic", &ModelPic, kUnread},
      {"AttackAudio", &AttackAudio, kAudioId},
  };
}

// Built in steps because `Levels` adds its ten columns in the middle: 8 + 10 + 7 makes 25, with
// "Cost1" right after "Level10".
std::vector<Column> WeaponFeature::Columns() {
  std::vector<Column> columns{
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Desc", &Desc, kTextId},
      {"WeaponType", &WeaponType},
      {"WeaponTypeDesc", &WeaponTypeDesc, kTextId},
      {"Cailiaos", &Cailiaos, kMaterialIds},
      {"Param1", &Param1},
      {"Param2", &Param2},
  };
  Levels.AppendColumns(columns);
  columns.insert(columns.end(), {
                                    {"Cost1", &Cost1, kUnread},
                                    {"Cost2", &Cost2, kUnread},
                                    {"Cost3", &Cost3, kUnread},
                                    {"Cost4", &Cost4, kUnread},
                                    {"Cost5", &Cost5, kUnread},
                                    {"Audio1", &Audio1, kAudioId},
                                    {"Audio2", &Audio2, kAudioId},
                                });
  return columns;
}

// `Price` and the parameters are text here, so an empty cell stays empty instead of turning into
// 0; `Param1` needs that difference.
std::vector<Column> Supplies::Columns() {
  return {
      {"Id", &Id},           {"Name", &Name, kTextId}, {"Intro", &Intro, kTextId}, {"Price", &Price},
      {"SubType", &SubType}, {"Effect", &Effect},      {"Overlay", &Overlay},      {"Param0", &Param0},
      {"Param1", &Param1},   {"Param2", &Param2},      {"Icon", &Icon, kIconName}, {"IsOpen", &IsOpen},
  };
}

std::vector<Column> Prop::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Intro", &Intro, kTextId},
      {"UseRange", &UseRange},
      {"Price", &Price},
      {"SkillEffect", &SkillEffect, kUnread},
      {"Param0", &Param0},
      {"Param1", &Param1},
      {"Param2", &Param2},
      {"Icon", &Icon, kIconName},
      {"UseAudio", &UseAudio, kAudioId},
      {"IsOpen", &IsOpen},
  };
}

// `Type` and `IsOpen` are numbers, so setting either to an empty text stores 0, which is a real
// choice: bio, or can be found.
std::vector<Column> CaiLiao::Columns() {
  return {
      {"Id", &Id},       {"Name", &Name, kTextId},   {"Type", &Type},     {"Intro", &Intro, kTextId},
      {"Price", &Price}, {"Icon", &Icon, kIconName}, {"IsOpen", &IsOpen},
  };
}

}  // namespace velkaro::cfg
