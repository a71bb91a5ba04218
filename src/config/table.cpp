/*
 * Fills a table from JSON and reaches its cells as text, whatever the row type. Read creates the
 * rows, fills each one and enters it in the key map; ResolveRef is a separate pass that needs the
 * rows to be there already.
 */
#include "config/table.h"

#include "engine/core/error.h"
#include "engine/io/json.h"

namespace velkaro::cfg {
namespace {

// An array's elements or an object's values; nothing else has any.
std::vector<const Json*> Children(const Json& node) {
  std::vector<const Json*> children;
  if (node.IsArray()) {
    for (const Json& element : node.AsArray()) children.push_back(&element);
  } else if (node.IsObject()) {
    for (const auto& member : node.AsObject()) children.push_back(&member.second);
  }
  return children;
}

}  // namespace

TableBase::TableBase(std::vector<TableBase*>& set, std::string_view name, std::string_view fileName,
                     std::string_view keyColumn)
    : _name(name), _fileName(fileName), _keyColumn(keyColumn) {
  set.push_back(this);
}

Row* TableBase::FindRow(std::string_view key) {
  // Comparing keys as text lets int and text keys share this search, at the cost of a linear scan
  // instead of a map look-up.
  for (size_t i = 0; i < Size(); ++i) {
    if (RowAt(i).GetColumn(_keyColumn).Text() == key) return &RowAt(i);
  }
  return nullptr;
}

void TableBase::SetCell(std::string_view key, std::string_view column, std::string_view text) {
  Row* row = FindRow(key);
  if (!row) ThrowNoRow(key);
  // The map files the row under its old key, so a new key would make look-ups miss it. Writing the
  // same key again is accepted, which lets an override CSV pass its key column through here.
  if (column != _keyColumn) {
    row->GetColumn(column).SetText(text);
  } else if (text != key) {
    throw Error("The key of row \"{}\" in {} cannot be changed", key, _fileName);
  }
}

void TableBase::Read(const Json& root) {
  const std::vector<const Json*> nodes = Children(root);
  // All rows must exist before the first enters the map, which keeps their addresses.
  Resize(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    try {
      RowAt(i).Read(*nodes[i]);
    } catch (const Error& error) {
      throw Error("{}, row {}, {}", _fileName, i + 1, error.what());
    }
    if (!AddToMap(i)) {
      throw Error("{}, row {}, column {}: the key \"{}\" is taken", _fileName, i + 1, _keyColumn,
                  RowAt(i).GetColumn(_keyColumn).Text());
    }
  }
}

void TableBase::ResolveRef(const Tables& tables) {
  for (size_t i = 0; i < Size(); ++i) RowAt(i).ResolveRef(tables);
}

void TableBase::ThrowNoRow(std::string_view key) const {
  throw Error("{} has no row \"{}\"", _fileName, key);
}

void TableBase::ThrowNoRow(int key) const { ThrowNoRow(std::to_string(key)); }

}  // namespace velkaro::cfg
