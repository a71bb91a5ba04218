/*
 * Lists the columns of two more row types for `Row` to work through, in the order in which they
 * are written out.
 */
#include "config/run_rows.h"

namespace velkaro::cfg {

using enum Meaning;

// The names also make the JSON keys: "Config131" is looked up as "config_131", so renaming a
// column here means renaming its member in the data.
std::vector<Column> Difficult::Columns() {
  return {
      {"Id", &Id},
      {"Name", &Name, kTextId},
      {"Desc", &Desc, kTextId},
      {"InitScoreFactor", &InitScoreFactor},
      {"Config37", &Config37},
      {"Config38", &Config38},
      {"Config41", &Config41},
      {"Config47", &Config47},
      {"Config131", &Config131},
      {"Config320", &Config320},
      {"Config321", &Config321},
      {"Config111", &Config111},
      {"Config49", &Config49},
      {"Config118", &Config118},
  };
}

// Digits get no underscore without the "Config" prefix: "Param0" is "param0", while "UnlockPoint"
// is "unlock_point".
std::vector<Column> FaZhe::Columns() {
  return {
      {"Id", &Id},
      {"Sort", &Sort},
      {"Name", &Name, kTextId},
      {"Desc", &Desc, kTextId},
      {"Type", &Type},
      {"UnlockPoint", &UnlockPoint},
      {"Factor", &Factor},
      {"Param0", &Param0},
      {"Param1", &Param1},
      {"Param2", &Param2},
  };
}

}  // namespace velkaro::cfg
