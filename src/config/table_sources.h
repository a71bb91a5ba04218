#pragma once

// Turns the CSV files that people edit into the JSON that the game loads. Every error names the file, the
// line and the column.

#include <filesystem>
#include <span>

#include "config/csv.h"
#include "config/table.h"
#include "engine/io/json.h"

namespace velkaro::cfg {

// Columns that the game never reads may be left out of the CSV.
Json TableFromCsv(const TableBase& table, const Csv& csv);

// The language table, from files with the columns id, en, zh, zh_tw, ja and, where needed, module.
Json LanguageTableFromCsv(std::span<const Csv> areas);

// Loads the shipped tables as changed by the files in a folder, each named after its table's file. A ".json"
// replaces the whole table. A ".csv" has the key column and any others, and overwrites just those cells.
void LoadTablesWithOverrides(const std::filesystem::path& folder);

}  // namespace velkaro::cfg
