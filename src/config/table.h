#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "config/row.h"

namespace velkaro::cfg {

// A table as the tools see it, whatever its row type.
class TableBase {
 public:
  TableBase(std::vector<TableBase*>& set, std::string_view name, std::string_view fileName,
            std::string_view keyColumn = "Id");
  TableBase(const TableBase&) = delete;
  TableBase& operator=(const TableBase&) = delete;
  virtual ~TableBase() = default;

  std::string_view Name() const { return _name; }
  std::string_view FileName() const { return _fileName; }
  std::string_view KeyColumn() const { return _keyColumn; }

  virtual size_t Size() const = 0;
  virtual Row& RowAt(size_t index) = 0;
  virtual std::unique_ptr<Row> BlankRow() const = 0;
  // By its key written as text; null when there is no such row.
  Row* FindRow(std::string_view key);
  // Throws for a missing row or column, a text of the wrong kind, and a change of the key.
  void SetCell(std::string_view key, std::string_view column, std::string_view text);

  // Fills an empty table. An error names the file, the row and the column.
  void Read(const Json& root);
  void ResolveRef(const Tables& tables);

 protected:
  virtual void Resize(size_t size) = 0;
  // False when the row's key is taken.
  virtual bool AddToMap(size_t index) = 0;
  [[noreturn]] void ThrowNoRow(std::string_view key) const;
  [[noreturn]] void ThrowNoRow(int key) const;

 private:
  std::string_view _name;
  std::string_view _fileName;
  std::string_view _keyColumn;
};

// The rows of one file, in the file's order and by their key.
template <class R, auto KeyField>
class Table final : public TableBase {
 public:
  using Key = std::conditional_t<std::is_same_v<decltype(KeyField), int R::*>, int, std::string_view>;

  using TableBase::TableBase;

  const std::vector<R>& DataList() const { return _dataList; }
  // For look-ups: its order means nothing.
  const std::unordered_map<Key, const R*>& DataMap() const { return _dataMap; }

  // A key is a plain int or text, or a typed id. Null when there is no such row.
  const R* GetOrDefault(const auto& key) const {
    const auto found = _dataMap.find(PlainKey(key));
    return found == _dataMap.end() ? nullptr : found->second;
  }
  // Throws when there is no such row.
  const R& Get(const auto& key) const {
    const R* row = GetOrDefault(key);
    if (!row) ThrowNoRow(PlainKey(key));
    return *row;
  }
  const R& operator[](const auto& key) const { return Get(key); }

  size_t Size() const override { return _dataList.size(); }
  Row& RowAt(size_t index) override { return _dataList.at(index); }
  std::unique_ptr<Row> BlankRow() const override { return std::make_unique<R>(); }

 private:
  static Key PlainKey(const auto& key) {
    if constexpr (requires { key.Key(); }) {
      return key.Key();
    } else {
      return static_cast<Key>(key);
    }
  }

  void Resize(size_t size) override { _dataList.resize(size); }
  bool AddToMap(size_t index) override {
    const R& row = _dataList[index];
    return _dataMap.emplace(row.*KeyField, &row).second;
  }

  // Sized once and never again: the map, and the game, point into it.
  std::vector<R> _dataList;
  std::unordered_map<Key, const R*> _dataMap;
};

}  // namespace velkaro::cfg
