#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

// A file of comma-separated values (RFC 4180) whose first record names the columns. Columns whose name starts
// with '#' are notes, and are dropped.
struct Csv {
  struct Record {
    int line = 0;
    std::vector<std::string> cells;
  };

  // These throw, with the file and line, on a stray quote, a repeated column or a record of another width.
  static Csv Load(const std::filesystem::path& file);
  static Csv Parse(std::string_view text, std::string fileName);

  bool HasColumn(std::string_view column) const;
  const std::string& Cell(const Record& record, std::string_view column) const;

  std::string fileName;
  std::vector<std::string> columns;
  std::vector<Record> records;
};

// The files in a folder that have this extension (".csv"), in name order.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension);

}  // namespace velkaro
