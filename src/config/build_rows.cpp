/*
 * Lists which table column belongs to which field of a building row. The entries point into the
 * object that was asked, so they must not outlive it, and a copied row needs a list of its own.
 */
#include "config/build_rows.h"

namespace velkaro::cfg {

using enum Meaning;

// The parameters stay text, since an empty cell has a meaning that a 0 would hide. With a base of
// 10, growth of 2 and maximum of 15, level 3 gives 14 and level 4 stops at 15.
std::vector<Column> Build::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Sort", &Sort},
      {"Intro", &Intro, kTextId},
      {"Skill", &Skill, kTextId},
      {"SkillDesc", &SkillDesc, kTextId},
      {"BasicCost", &BasicCost},
      {"BasicLevelupCost", &BasicLevelupCost},
      {"LevelupCost", &LevelupCost},
      {"LevelMax", &LevelMax, kUnread},
      {"BasicDurable", &BasicDurable},
      {"DurableGrow", &DurableGrow},
      {"BasicDefense", &BasicDefense},
      {"DefenseGrow", &DefenseGrow},
      {"Param0Name", &Param0Name, kTextId},
      {"Param0", &Param0},
      {"Param0Grow", &Param0Grow},
      {"Param0Max", &Param0Max},
      {"Param1Name", &Param1Name, kTextId},
      {"Param1", &Param1},
      {"Param1Grow", &Param1Grow},
      {"Param1Max", &Param1Max},
      {"Param2Name", &Param2Name, kTextId},
      {"Param2", &Param2},
      {"Param2Grow", &Param2Grow},
      {"Param2Max", &Param2Max},
      {"Param3Name", &Param3Name, kTextId},
      {"Param3", &Param3},
      {"Param3Grow", &Param3Grow},
      {"Param3Max", &Param3Max},
      {"Param4Name", &Param4Name, kTextId},
      {"Param4", &Param4},
      {"Param4Grow", &Param4Grow},
      {"Param4Max", &Param4Max},
      {"SkillAudio", &SkillAudio, kAudioId},
      {"SkillEndAudio", &SkillEndAudio, kAudioId},
  };
}

std::vector<Column> BuildGly::Columns() {
  return {
      {"Id", &Id},         {"Desc", &Desc, kTextId}, {"Param0", &Param0}, {"Param1", &Param1},
      {"Param2", &Param2}, {"Param3", &Param3},      {"Param4", &Param4},
  };
}

}  // namespace velkaro::cfg
