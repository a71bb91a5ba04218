/*
 * Turns a key into a value by finding its row and parsing the cell on the spot. No parsed value is
 * kept, so the next read goes to the table again. A level changes the row's name, while a
 * difficulty or an open run rule can supply the value in place of the row.
 */
#include "config/global.h"

#include "config/tables.h"
#include "engine/core/error.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace velkaro {
namespace {

template <class Value>
Value Read(std::string_view name, Value (*parse)(std::string_view)) {
  // The lookup is outside the `try`, so the prefix below is added only to parsing errors.
  const cfg::GlobalConfig& row = Tables().TbGlobalConfig[name];
  try {
    return parse(row.Value);
  } catch (const Error& error) {
    throw Error("Global value \"{}\": {}", name, error.what());
  }
}

}  // namespace

int Global(IntKey key) { return Read(key.name, ParseInt); }

float Global(FloatKey key) { return Read(key.name, ParseFloat); }

IntPair Global(PairKey key) { return Read(key.name, ParseIntPair); }

std::string Global(TextKey key) { return GlobalText(key); }

int Global(IntLevelKey key, int level) { return Read(FormatIndexed(key.name, {level}), ParseInt); }

float Global(FloatLevelKey key, int level) { return Read(FormatIndexed(key.name, {level}), ParseFloat); }

float Global(DifficultyKey key, const cfg::Difficult& difficulty) {
  // A row with id 12 leads to the column "Config12". That field has to be a float, or `std::get`
  // throws.
  const std::string columnName = fmt::format("Config{}", Tables().TbGlobalConfig[key.name].Id);
  for (const cfg::Column& column : difficulty.ColumnsToRead()) {
    if (column.name == columnName) return *std::get<float*>(column.field);
  }
  return Read(key.name, ParseFloat);
}

int Global(IntKey key, const cfg::FaZhe* rule) { return rule ? ParseInt(rule->Param0) : Global(key); }

float Global(FloatKey key, const cfg::FaZhe* rule) { return Global(key, rule, &cfg::FaZhe::Param0); }

float Global(FloatKey key, const cfg::FaZhe* rule, std::string cfg::FaZhe::*parameter) {
  return rule ? ParseFloat(rule->*parameter) : Global(key);
}

float GlobalSeconds(GlobalKey key) {
  // The unit decides: 1500 in milliseconds gives 1.5, and 1.5 in seconds stays 1.5.
  if (key.unit == Unit::kMilliseconds) return Read(key.name, ParseFloat) / 1000;
  if (key.unit == Unit::kSeconds) return Read(key.name, ParseFloat);
  throw Error("Global value \"{}\" is not a duration", key.name);
}

std::string GlobalText(GlobalKey key) { return Tables().TbGlobalConfig[key.name].Value; }

IntPair ParseIntPair(std::string_view text) {
  // "2,4" gives 2 and 4; "2" and "2,3,4" both throw.
  const std::vector<std::string> ends = Split(text, ',');
  if (ends.size() != 2) throw Error("\"{}\" is not two whole numbers", text);
  return {ParseInt(ends[0]), ParseInt(ends[1])};
}

void SetGlobal(GlobalKey key, std::string_view value) {
  TablesUtil::SetCell("TbGlobalConfig", key.name, "Value", value);
}

}  // namespace velkaro
