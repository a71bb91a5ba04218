/*
 * Moves cells between JSON, text and the fields of a row. `Row` asks the derived type for its
 * columns, and `std::visit` turns each column's pointer into a typed reference, which picks the
 * matching `ReadCell`, `WriteCell`, `ShowCell` or `ParseCell`. A new kind of cell therefore needs
 * a place in `Column::Field` and an overload wherever the general ones do not fit.
 */
#include "config/row.h"

#include <cctype>

#include "config/example_rows.h"
#include "engine/core/error.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/io/json.h"

namespace velkaro::cfg {
namespace {

using OptionalLong = std::optional<std::int64_t>;

constexpr char kListSeparator = ';';

// Each kind of cell is read from JSON, written to JSON, shown as text and parsed from text.

void ReadCell(const Json& node, std::string& cell) { cell = node.AsString(); }
void ReadCell(const Json& node, int& cell) { cell = SaturateToInt(node.AsDouble()); }
void ReadCell(const Json& node, float& cell) { cell = node.AsFloat(); }
void ReadCell(const Json& node, bool& cell) { cell = node.AsBool(); }
// Null is a value of its own here: it reads as an empty optional, and `WriteCell` turns that back
// into `Json()`.
void ReadCell(const Json& node, OptionalLong& cell) {
  cell = node.IsNull() ? OptionalLong() : node.AsInt64();
}
void ReadCell(const Json& node, Row& cell) { cell.Read(node); }
template <class T>
void ReadCell(const Json& node, std::vector<T>& cell) {
  const Json::Array& elements = node.AsArray();
  // Resizing first drops what a longer old list had left over; each remaining element is then
  // overwritten in place.
  cell.resize(elements.size());
  for (size_t i = 0; i < elements.size(); ++i) ReadCell(elements[i], cell[i]);
}

Json WriteCell(const auto& cell) { return cell; }
Json WriteCell(const OptionalLong& cell) { return cell ? Json(*cell) : Json(); }
// Needed although `ItemExchange` is a `Row`: the `auto` overload would match it exactly and return
// the struct itself as JSON.
Json WriteCell(const item::ItemExchange& cell) { return cell.ToJson(); }
template <class T>
Json WriteCell(const std::vector<T>& cell) {
  Json::Array elements;
  for (const T& element : cell) elements.push_back(WriteCell(element));
  return elements;
}

std::string ShowCell(const std::string& cell) { return cell; }
std::string ShowCell(int cell) { return std::to_string(cell); }
std::string ShowCell(float cell) { return FormatFloat(cell); }
std::string ShowCell(bool cell) { return cell ? "True" : "False"; }
std::string ShowCell(const OptionalLong& cell) { return cell ? std::to_string(*cell) : ""; }
std::string ShowCell(const Row& cell) { return cell.ToString(); }
template <class T>
std::string ShowCell(const std::vector<T>& cell) {
  std::vector<std::string> elements;
  for (const T& element : cell) elements.push_back(ShowCell(element));
  return Join(elements, {&kListSeparator, 1});
}

void ParseCell(std::string_view text, std::string& cell) { cell = text; }
void ParseCell(std::string_view text, int& cell) { cell = text.empty() ? 0 : ParseInt(text); }
void ParseCell(std::string_view text, float& cell) { cell = text.empty() ? 0 : ParseFloat(text); }
// The kinds that only the sample table has are written as JSON.
void ParseCell(std::string_view text, auto& cell) { ReadCell(Json::Parse(text), cell); }
template <class T>
void ParseCell(std::string_view text, std::vector<T>& cell) {
  // Without this check, an empty text would go to `Split` like any other; here it means a list
  // with no elements.
  if (text.empty()) return;
  for (const std::string& element : Split(text, kListSeparator))
    ParseCell(Trim(element), cell.emplace_back());
}

}  // namespace

// Level n sits in `cells[n - 1]`, so "Level1" points at `cells[0]` and "Level10" at `cells[9]`.
// The columns go to the end of the list, so the caller decides where they stand by when it calls
// this.
void LevelCells::AppendColumns(std::vector<Column>& columns) {
  static constexpr std::array<std::string_view, kLevels> kNames{
      "Level1", "Level2", "Level3", "Level4", "Level5", "Level6", "Level7", "Level8", "Level9", "Level10"};
  for (int i = 0; i < kLevels; ++i) columns.push_back({kNames[i], &cells[i]});
}

// The prefix is handled first because the loop puts an underscore only before capitals, and would
// make "config37" of "Config37". What follows the prefix is copied as it is. Otherwise
// "WeaponTypeName" becomes "weapon_type_name", and the first letter gets no underscore.
std::string Column::JsonKey() const {
  constexpr std::string_view kOverridePrefix = "Config";
  if (name.starts_with(kOverridePrefix)) return fmt::format("config_{}", name.substr(kOverridePrefix.size()));

  std::string key;
  for (const char letter : name) {
    if (std::isupper(letter) && !key.empty()) key += '_';
    key += static_cast<char>(std::tolower(letter));
  }
  return key;
}

std::string Column::Text() const {
  return std::visit([](const auto* cell) { return ShowCell(*cell); }, field);
}

void Column::SetText(std::string_view text) const {
  std::visit(
      [&]<class T>(T* cell) {
        // Parsing goes into a fresh value, so a throw leaves the cell untouched, and a list starts
        // empty instead of growing, since `ParseCell` appends.
        T parsed{};
        ParseCell(text, parsed);
        *cell = std::move(parsed);
      },
      field);
}

// Returns a copy, as the list dies with the loop; its pointer still leads to this row's field, so
// `SetText` on it changes the row.
Column Row::GetColumn(std::string_view name) {
  for (const Column& column : Columns()) {
    if (column.name == name) return column;
  }
  throw Error("{} has no column \"{}\"", SchemaName(), name);
}

// Cells are written straight into the row in column order, so after a throw the columns before the
// bad one already hold their new values.
void Row::Read(const Json& node) {
  if (!node.IsObject()) throw Error("not an object");
  // Stands in for a member that is not there. If its reader throws, the error says "missing"
  // instead of complaining about the type.
  const Json absent;
  for (const Column& column : Columns()) {
    const Json* member = node.Find(column.JsonKey());
    try {
      std::visit([&](auto* cell) { ReadCell(member ? *member : absent, *cell); }, column.field);
    } catch (const Error& error) {
      throw Error("column {}: {}", column.name, member ? error.what() : "missing");
    }
  }
}

Json Row::ToJson() const {
  Json::Object members;
  for (const Column& column : ColumnsToRead()) {
    members.emplace_back(column.JsonKey(),
                         std::visit([](const auto* cell) { return WriteCell(*cell); }, column.field));
  }
  return members;
}

// A base-31 hash of the schema name, unsigned so that overflow wraps. "Prop" gives 80, 2594,
// 80525, then 2496387. Renaming a schema changes its id.
std::int32_t Row::GetTypeId() const {
  std::uint32_t id = 0;
  for (const char letter : SchemaName()) id = id * 31 + letter;
  return static_cast<std::int32_t>(id);
}

// Lowers just the first letter of a name and keeps the comma after the last cell, as in "{
// id:5,isOpen:0,}".
std::string Row::ToString() const {
  std::string text = "{ ";
  for (const Column& column : ColumnsToRead()) {
    const char initial = static_cast<char>(std::tolower(column.name.front()));
    text += fmt::format("{}{}:{},", initial, column.name.substr(1), column.Text());
  }
  return text + "}";
}

}  // namespace velkaro::cfg
