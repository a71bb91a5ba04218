#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/tables.h"
#include "support/fresh_test.h"

namespace velkaro {

// Checks the shipped content, not the code: a failure here is mended in `assets/`.
class ContentTest : public FreshTest {
 protected:
  ContentTest() { TablesUtil::Load(); }
};

// A name that something uses, and where: "TbZombie 7 Name", or a file and line.
struct Mention {
  std::string name;
  std::string place;
};

// Everything that the tables' columns of this meaning name. An empty cell names nothing.
std::vector<Mention> MentionsInTables(cfg::Meaning meaning);

// The first group of every match of a regular expression in a file or folder of the project, such as "src".
// Comments are passed over. `hint` is a piece of every match, which spares most lines the slow search.
std::vector<Mention> MentionsInFiles(const std::filesystem::path& relative, std::string_view hint,
                                     const std::string& pattern);

}  // namespace velkaro
