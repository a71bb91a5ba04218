/*
 * Converts CSV records to JSON by writing their cells into blank rows and serializing those, and
 * loads the tables with a folder's overrides. Whole-table JSON replacements go in while the new
 * set is being built; CSV cells are then written into that finished set.
 */
#include "config/table_sources.h"

#include <map>

#include "config/tables.h"
#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace velkaro::cfg {
namespace {

// Hands each cell of a record to `use(column, text)`, and says where it stood if that throws.
void ForEachCell(const Csv& csv, const Csv::Record& record, const auto& use) {
  // Cells pair with columns by position, so a record needs a cell for each column of the header.
  for (size_t i = 0; i < csv.columns.size(); ++i) {
    try {
      use(csv.columns[i], record.cells[i]);
    } catch (const Error& error) {
      throw Error("{}:{}: column {}: {}", csv.fileName, record.line, csv.columns[i], error.what());
    }
  }
}

// Refuses a key that is empty or has been seen before.
class KeyRegister {
 public:
  void Add(const Csv& csv, const Csv::Record& record, std::string_view column) {
    const std::string& key = csv.Cell(record, column);
    const std::string place = fmt::format("{}:{}", csv.fileName, record.line);
    if (key.empty()) throw Error("{}: column {}: the key is empty", place, column);
    if (const auto [first, isNew] = _places.emplace(key, place); !isNew) {
      throw Error("{}: column {}: \"{}\" is already at {}", place, column, key, first->second);
    }
  }

 private:
  std::map<std::string, std::string> _places;
};

Language LanguageRow(const Csv& csv, const Csv::Record& record) {
  const auto text = [&](std::string_view column) {
    // A backslash followed by the letter n in a cell becomes a real line break.
    return ReplaceAll(csv.Cell(record, column), "\\n", "\n");
  };
  Language row;
  row.Id = csv.Cell(record, "id");
  if (csv.HasColumn("module")) row.Module = csv.Cell(record, "module");
  row.English = text("en");
  row.Chinese = row.ChineseHx = text("zh");
  row.ChineseTw = text("zh_tw");
  row.Japanese = text("ja");
  // These cannot be chosen, but a stored setting that names one should not blank the screen.
  row.Spanish = row.French = row.Russian = row.Korean = row.English;
  return row;
}

}  // namespace

Json TableFromCsv(const TableBase& table, const Csv& csv) {
  const std::unique_ptr<Row> blank = table.BlankRow();
  for (const Column& column : blank->Columns()) {
    if (column.meaning != Meaning::kUnread && !csv.HasColumn(column.name)) {
      throw Error("{}:1: column {} is missing", csv.fileName, column.name);
    }
  }

  Json::Array rows;
  KeyRegister keys;
  for (const Csv::Record& record : csv.records) {
    keys.Add(csv, record, table.KeyColumn());
    // A new row for each record keeps a column absent from the CSV at its default.
    const std::unique_ptr<Row> row = table.BlankRow();
    ForEachCell(csv, record, [&](std::string_view column, std::string_view text) {
      row->GetColumn(column).SetText(text);
    });
    rows.push_back(row->ToJson());
  }
  return rows;
}

Json LanguageTableFromCsv(std::span<const Csv> areas) {
  Json::Array rows;
  // One register spans the areas, so an id used in two files is refused too.
  KeyRegister keys;
  for (const Csv& csv : areas) {
    for (const Csv::Record& record : csv.records) {
      keys.Add(csv, record, "id");
      rows.push_back(LanguageRow(csv, record).ToJson());
    }
  }
  return rows;
}

void LoadTablesWithOverrides(const std::filesystem::path& folder) {
  // This set has no rows and only translates names: TbZombie.json and common_tbzombie.json both
  // yield common_tbzombie, the name the loader looks up. An unknown name throws before anything is
  // loaded.
  const Tables known;
  TablesUtil::TableTexts replacements;
  for (const std::filesystem::path& file : FilesIn(folder, ".json")) {
    replacements.emplace(known.Named(file.stem().string()).FileName(), ReadFile(file));
  }
  TablesUtil::Load(std::move(replacements));

  for (const std::filesystem::path& file : FilesIn(folder, ".csv")) {
    // This must follow Load, as it edits the set that has just become current. The qualifier is
    // needed because plain Tables means the class inside cfg.
    TableBase& table = velkaro::Tables().Named(file.stem().string());
    const Csv csv = Csv::Load(file);
    for (const Csv::Record& record : csv.records) {
      const std::string& key = csv.Cell(record, table.KeyColumn());
      ForEachCell(csv, record,
                  [&](std::string_view column, std::string_view text) { table.SetCell(key, column, text); });
    }
  }
}

}  // namespace velkaro::cfg
