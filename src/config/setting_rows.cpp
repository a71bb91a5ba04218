/*
 * Ties the column names of the settings rows to pointers into the row object itself, so that
 * generic table code can read and write cells by name. A list therefore serves only the row it was
 * asked of, and only while that row stays where it is.
 */
#include "config/setting_rows.h"

namespace velkaro::cfg {

using enum Meaning;

// A CSV may leave out the kUnread columns, but TableFromCsv throws if Id, Name or Value is
// missing.
std::vector<Column> GlobalConfig::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name},
      {"Value", &Value},
      {"Value2", &Value2, kUnread},
      {"Unit", &Unit, kUnread},
      {"Desc", &Desc, kUnread},
  };
}

std::vector<Column> Language::Columns() {
  return {
      {"Id", &Id},
      {"Module", &Module},
      {"Chinese", &Chinese},
      {"ChineseHx", &ChineseHx},
      {"ChineseTw", &ChineseTw},
      {"English", &English},
      {"Japanese", &Japanese},
      {"Spanish", &Spanish},
      {"French", &French},
      {"Russian", &Russian},
      {"Korean", &Korean},
  };
}

std::vector<Column> Audio::Columns() {
  return {
      {"Id", &Id},           {"Tip1", &Tip1, kUnread},       {"Tip2", &Tip2, kUnread},
      {"FileNum", &FileNum}, {"PlayNum", &PlayNum, kUnread}, {"Overlay", &Overlay},
      {"Volumn1", &Volumn1}, {"Volumn2", &Volumn2},          {"Volumn3", &Volumn3, kUnread},
  };
}

std::vector<Column> Resolution::Columns() {
  return {
      {"Id", &Id},
      {"Width", &Width},
      {"Height", &Height},
  };
}

}  // namespace velkaro::cfg
