// Writes the JSON tables that the game loads, from the CSV files in `tables/` and `text/` of the assets.

#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "config/table_sources.h"
#include "config/tables.h"
#include "engine/io/files.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

void Generate(const fs::path& assets, const fs::path& output) {
  const cfg::Tables tables;
  std::map<const cfg::TableBase*, Json> rows;
  // Every table starts as an empty array, so one without a CSV file still gets its JSON file.
  for (const cfg::TableBase* table : tables.All()) rows[table] = Json::Array();

  for (const fs::path& file : FilesIn(assets / "tables", ".csv")) {
    // The file's name without its extension selects the table whose rows it replaces.
    const cfg::TableBase& table = tables.Named(file.stem().string());
    rows[&table] = cfg::TableFromCsv(table, Csv::Load(file));
  }

  std::vector<Csv> areas;
  for (const fs::path& file : FilesIn(assets / "text", ".csv")) areas.push_back(Csv::Load(file));
  // All the text files together make up the one language table, so they are collected before it is
  // built.
  rows[&tables.TbLanguage] = cfg::LanguageTableFromCsv(areas);

  // Writing starts only when everything has been read, so an exception from a bad source leaves
  // the output untouched.
  for (const cfg::TableBase* table : tables.All()) {
    WriteFileAtomically(output / fmt::format("{}.json", table->FileName()), rows[table].Dump(1) + "\n");
  }
}

}  // namespace
}  // namespace velkaro

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: tablegen ASSETS_FOLDER OUTPUT_FOLDER\n");
    return EXIT_FAILURE;
  }
  try {
    velkaro::Generate(argv[1], argv[2]);
  } catch (const std::exception& error) {
    // Any standard exception ends in a message and a failing exit code, which lets a build stop on
    // it.
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
