/*
 * Reads comma-separated text into named columns and rows of strings. `Parse` lets a cursor cut one
 * record at a time off the front of the text, checks its width against the full header, and then
 * drops the note columns from both, so that a column's index also finds its cell.
 */
#include "config/csv.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/io/files.h"

namespace velkaro {
namespace {

class RecordReader {
 public:
  RecordReader(std::string_view text, std::string_view fileName) : _rest(text), _fileName(fileName) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first column's name.
    Take(kByteOrderMark);
  }

  // Skips blank lines; false at the end of the text.
  bool HasRecord() {
    while (TakeLineEnd()) continue;
    return !_rest.empty();
  }

  Csv::Record Next() {
    // The line is taken before reading, because a quoted cell can span several lines.
    Csv::Record record{.line = _line};
    do {
      record.cells.push_back(Take("\"") ? QuotedCell() : PlainCell());
    } while (Take(","));
    // What stops a record early is a quote inside a plain cell, text after a closing quote, or a
    // lone carriage return.
    if (!TakeLineEnd() && !_rest.empty()) {
      throw Error("{}:{}: a cell with a quote in it must be quoted, and the quote doubled", _fileName, _line);
    }
    return record;
  }

 private:
  bool Take(std::string_view prefix) {
    if (!_rest.starts_with(prefix)) return false;
    _rest.remove_prefix(prefix.size());
    return true;
  }

  bool TakeLineEnd() {
    if (!Take("\n") && !Take("\r\n")) return false;
    ++_line;
    return true;
  }

  std::string PlainCell() {
    const std::string_view cell = _rest.substr(0, _rest.find_first_of(",\"\r\n"));
    _rest.remove_prefix(cell.size());
    return std::string(cell);
  }

  std::string QuotedCell() {
    const int firstLine = _line;
    std::string cell;
    while (!_rest.empty()) {
      // The doubled quote must be tried first, or the first half of it would end the cell.
      if (Take("\"\"")) {
        cell += '"';
      } else if (Take("\"")) {
        return cell;
      } else if (TakeLineEnd()) {
        // Both kinds of line end become a single newline in the cell.
        cell += '\n';
      } else {
        cell += _rest.front();
        _rest.remove_prefix(1);
      }
    }
    throw Error("{}:{}: a quote is never closed", _fileName, firstLine);
  }

  std::string_view _rest;
  std::string_view _fileName;
  int _line = 1;
};

// Both records need the same width. Under the header "#note,Id" the record "x,7" keeps "7".
std::vector<std::string> WithoutNotes(const Csv::Record& record, const Csv::Record& header) {
  std::vector<std::string> cells;
  for (size_t i = 0; i < header.cells.size(); ++i) {
    if (!header.cells[i].starts_with('#')) cells.push_back(record.cells[i]);
  }
  return cells;
}

}  // namespace

Csv Csv::Load(const std::filesystem::path& file) { return Parse(ReadFile(file), file.string()); }

Csv Csv::Parse(std::string_view text, std::string fileName) {
  Csv csv{.fileName = std::move(fileName)};
  // The reader only views the name, so it gets the stored one; the parameter has been moved from.
  RecordReader reader(text, csv.fileName);
  if (!reader.HasRecord()) throw Error("{}: the column names are missing", csv.fileName);

  const Record header = reader.Next();
  csv.columns = WithoutNotes(header, header);
  for (const std::string& column : csv.columns) {
    if (std::ranges::count(csv.columns, column) > 1) {
      throw Error("{}:{}: column {} is there twice", csv.fileName, header.line, column);
    }
  }

  while (reader.HasRecord()) {
    const Record record = reader.Next();
    if (record.cells.size() != header.cells.size()) {
      throw Error("{}:{}: {} cells for {} columns", csv.fileName, record.line, record.cells.size(),
                  header.cells.size());
    }
    csv.records.push_back({record.line, WithoutNotes(record, header)});
  }
  return csv;
}

bool Csv::HasColumn(std::string_view column) const {
  return std::ranges::find(columns, column) != columns.end();
}

const std::string& Csv::Cell(const Record& record, std::string_view column) const {
  const auto found = std::ranges::find(columns, column);
  if (found == columns.end()) throw Error("{}: column {} is missing", fileName, column);
  return record.cells[found - columns.begin()];
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, std::string_view extension) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace velkaro
