/*
 * Ties the column names of survivor and zombie rows to the fields of one row object, and marks
 * what a column's text stands for, such as a text id, an icon name or a sound id. The order of a
 * list is also the order of the cells in the config editor's grid.
 */
#include "config/unit_rows.h"

namespace velkaro::cfg {

using enum Meaning;

std::vector<Column> Role::Columns() {
  return {
      {"Id", &Id},         {"Name", &Name, kTextId}, {"Intro", &Intro, kTextId}, {"Desc", &Desc, kTextId},
      {"Param0", &Param0}, {"Param1", &Param1},      {"Icon", &Icon, kIconName}, {"OpenStatus", &OpenStatus},
  };
}

std::vector<Column> ShengHua::Columns() {
  // The list is built in a variable because Levels adds its own columns after these four.
  std::vector<Column> columns{
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Desc", &Desc, kTextId},
      {"Cailiaos", &Cailiaos, kMaterialIds},
  };
  Levels.AppendColumns(columns);
  return columns;
}

// The two parameters are kUnread, so a CSV may omit them; Role's columns of the same names are
// required.
std::vector<Column> ZhanShu::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Desc", &Desc, kTextId},
      {"Param0", &Param0, kUnread},
      {"Param1", &Param1, kUnread},
  };
}

// The type of a field decides how its cell behaves in the editor: Health is an int and is shown as
// a plain label, while SkillParam0 is text and gets an input field.
std::vector<Column> Zombie::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Intro", &Intro, kTextId},
      {"Grade", &Grade},
      {"AttackTargetType", &AttackTargetType},
      {"AttackTargetTypeText", &AttackTargetTypeText, kTextId},
      {"AttackType", &AttackType},
      {"AttackTypeText", &AttackTypeText, kTextId},
      {"SkillEffect", &SkillEffect, kUnread},
      {"Skill", &Skill, kTextId},
      {"SkillParam0", &SkillParam0},
      {"SkillParam1", &SkillParam1},
      {"SkillParam2", &SkillParam2},
      {"SkillParam3", &SkillParam3},
      {"SkillParam4", &SkillParam4},
      {"BufName", &BufName, kTextId},
      {"AttackRange", &AttackRange},
      {"AttackCd", &AttackCd},
      {"MoveSpeed", &MoveSpeed},
      {"Health", &Health},
      {"HealthGrowth", &HealthGrowth},
      {"AttackDamage", &AttackDamage},
      {"AttackGrowth", &AttackGrowth},
      {"Defense", &Defense},
      {"DefenseGrowth", &DefenseGrowth},
      {"EffectIcon", &EffectIcon, kUnread},
      {"FlySpeed", &FlySpeed},
      {"Param0", &Param0, kUnread},
      {"Param1", &Param1, kUnread},
      {"Param2", &Param2, kUnread},
      {"EnterAudio", &EnterAudio, kAudioId},
      {"AttackAudio", &AttackAudio, kAudioId},
      {"DeadAudio", &DeadAudio, kAudioId},
      {"SkillAudio", &SkillAudio, kAudioId},
      {"IconJy", &IconJy, kIconName},
      {"IconStatus", &IconStatus, kIconName},
      {"IsOpen", &IsOpen},
  };
}

}  // namespace velkaro::cfg
