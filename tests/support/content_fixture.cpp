/*
 * Collects the names that the game's tables and project files use, each with its place, so that a
 * content test can look them up and point to the culprit. Both searches return a plain list in
 * which a name appears once for each use.
 */
#include "support/content_fixture.h"

#include <regex>

#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;

// Two levels up from the real folder of the tables: /game/assets/tables gives /game. The folder
// must exist, or canonical throws.
fs::path ProjectFolder() { return fs::canonical(AssetPath("tables")).parent_path().parent_path(); }

// A path that does not exist gives an empty list, so a mistyped folder shows up as no mentions and
// not as an error.
std::vector<fs::path> FilesUnder(const fs::path& path) {
  if (fs::is_regular_file(path)) return {path};
  std::vector<fs::path> files;
  if (!fs::exists(path)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(path)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  return files;
}

}  // namespace

std::vector<Mention> MentionsInTables(cfg::Meaning meaning) {
  std::vector<Mention> mentions;
  for (cfg::TableBase* table : Tables().All()) {
    for (size_t i = 0; i < table->Size(); ++i) {
      cfg::Row& row = table->RowAt(i);
      for (const cfg::Column& column : row.Columns()) {
        if (column.meaning != meaning || column.Text().empty()) continue;
        const std::string key = row.GetColumn(table->KeyColumn()).Text();
        // A cell may name several things: "a;b" gives two mentions with the same place.
        for (const std::string& name : Split(column.Text(), ';')) {
          mentions.push_back({name, fmt::format("{} {} {}", table->Name(), key, column.name)});
        }
      }
    }
  }
  return mentions;
}

std::vector<Mention> MentionsInFiles(const fs::path& relative, std::string_view hint,
                                     const std::string& pattern) {
  const std::regex expression(pattern);
  std::vector<Mention> mentions;
  for (const fs::path& file : FilesUnder(ProjectFolder() / relative)) {
    int lineNumber = 0;
    for (const std::string& line : Split(ReadFile(file), '\n')) {
      // Counted before any line is skipped, so the place matches the file.
      ++lineNumber;
      if (line.find(hint) == std::string::npos) continue;
      if (Trim(line).starts_with("//") || Trim(line).starts_with("<!--")) continue;
      for (std::sregex_iterator match(line.begin(), line.end(), expression), end; match != end; ++match) {
        mentions.push_back({match->str(1), fmt::format("{}:{}", file.string(), lineNumber)});
      }
    }
  }
  return mentions;
}

}  // namespace velkaro
