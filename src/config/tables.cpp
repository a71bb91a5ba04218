/*
 * Builds a complete set of tables through a loader and keeps it in a service, where the newest set
 * is the one that Tables() returns. Loading appends a set and never edits or frees an earlier one.
 */
#include "config/tables.h"

#include <memory>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/io/files.h"
#include "engine/io/json.h"

namespace velkaro {
namespace cfg {

Tables::Tables() = default;

Tables::Tables(const Loader& loader) {
  // The tables are read in the order they are declared, and references are resolved only
  // afterwards, so a row may refer to a table that is read later than its own.
  for (TableBase* table : _all) table->Read(loader(table->FileName()));
  ResolveRef();
}

Tables::~Tables() = default;

TableBase& Tables::Named(std::string_view tableOrFileName) const {
  for (TableBase* table : _all) {
    if (table->Name() == tableOrFileName || table->FileName() == tableOrFileName) return *table;
  }
  throw Error("There is no table \"{}\"", tableOrFileName);
}

void Tables::ResolveRef() {
  for (TableBase* table : _all) table->ResolveRef(*this);
}

}  // namespace cfg

namespace {

struct LoadedTables {
  // The last is the current one. The others are kept for whoever still holds one of their rows.
  std::vector<std::unique_ptr<cfg::Tables>> sets;
  TablesUtil::TableTexts replacements;
};

Json LoadByteBuf(std::string_view file) {
  LogInfo("load file:{}", file);
  std::string text = ReadFile(AssetPath(fmt::format("GenerateDatas/json/{}.json", file)));
  const auto& replacements = Service<LoadedTables>().replacements;
  if (const auto found = replacements.find(file); found != replacements.end()) text = found->second;
  try {
    return Json::Parse(text);
  } catch (const std::exception& error) {
    // The parse error is wrapped so that the message tells which table's text was bad.
    throw Error("{}: {}", file, error.what());
  }
}

// The set is fully built before push_back runs, so a throw while reading leaves the list
// untouched.
void LoadNewSet() { Service<LoadedTables>().sets.push_back(std::make_unique<cfg::Tables>(LoadByteBuf)); }

}  // namespace

void TablesUtil::Load() {
  if (!IsLoaded()) LoadNewSet();
}

void TablesUtil::Load(TableTexts replacements) {
  Service<LoadedTables>().replacements = std::move(replacements);
  LoadNewSet();
}

bool TablesUtil::IsLoaded() {
  // Covers both a service that does not exist yet and one whose first load threw and left no set.
  const LoadedTables* loaded = FindService<LoadedTables>();
  return loaded && !loaded->sets.empty();
}

void TablesUtil::SetCell(std::string_view table, std::string_view key, std::string_view column,
                         std::string_view text) {
  Tables().Named(table).SetCell(key, column, text);
}

const cfg::Tables& Tables() {
  if (!TablesUtil::IsLoaded()) throw Error("The tables are not loaded yet");
  // A caller that keeps this reference across a load goes on reading the older set.
  return *Service<LoadedTables>().sets.back();
}

}  // namespace velkaro
