#pragma once

// A row of a data table. Each row type lists its columns once, in `Columns()`; the reader, the table
// generator, the content test and the live editor all work from that list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velkaro {
class Json;
}

namespace velkaro::cfg {

class Tables;
namespace item {
struct ItemExchange;
}

// What a column's cells stand for.
enum class Meaning {
  kValue,
  kTextId,
  kAudioId,
  kIconName,  // a picture under "InventoryIcon/"
  kMaterialIds,
  kUnread,  // must be in the JSON, but the game has no use for it
};

// One column of one row: its name, and the field that holds the cell.
struct Column {
  using Field =
      std::variant<std::string*, int*, float*, bool*, std::optional<std::int64_t>*, std::vector<std::string>*,
                   std::vector<int>*, item::ItemExchange*, std::vector<item::ItemExchange>*>;

  std::string_view name;
  Field field;
  Meaning meaning = Meaning::kValue;

  // "FileNum" is stored as "file_num", "Level1" as "level1", but "Config37" as "config_37".
  std::string JsonKey() const;

  // The cell as a person writes it: a list is "a;b;c", and an empty text is 0 to a number. `SetText` throws,
  // and leaves the cell alone, when the text is not of the column's kind.
  std::string Text() const;
  void SetText(std::string_view text) const;
};

// The cells of a row that give a value for each level from 1 to 10, "Level1" to "Level10", as the mutation
// and the feature tables have them.
struct LevelCells {
  static constexpr int kLevels = 10;

  // A level outside 1 to 10 reads the last.
  const std::string& At(int level) const {
    return level >= 1 && level <= kLevels ? cells[level - 1] : cells.back();
  }
  std::string& At(int level) { return cells.at(level - 1); }
  void AppendColumns(std::vector<Column>& columns);

  std::array<std::string, kLevels> cells;
};

class Row {
 public:
  virtual ~Row() = default;

  virtual std::string_view SchemaName() const = 0;
  // In declaration order. The entries point into this row.
  virtual std::vector<Column> Columns() = 0;
  // Links this row to others, once every table is loaded.
  virtual void ResolveRef(const Tables&) {}

  std::vector<Column> ColumnsToRead() const { return const_cast<Row*>(this)->Columns(); }
  Column GetColumn(std::string_view name);
  // Fills every column from a JSON object. Nothing has a default: a missing or mistyped member throws.
  void Read(const Json& node);
  Json ToJson() const;

  std::int32_t GetTypeId() const;
  std::string ToString() const;
};

}  // namespace velkaro::cfg
