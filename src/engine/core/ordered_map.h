#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/error.h"

namespace velkaro {

// A small map that keeps the order of insertion, so that walking it never depends on hashes or addresses.
// Look-ups are linear, and adding or erasing moves the entries: walk a copy if a hook can change it.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

  template <class K>
  const Value* Find(const K& key) const {
    const auto entry = std::ranges::find_if(_entries, [&](const Entry& each) { return each.first == key; });
    return entry == _entries.end() ? nullptr : &entry->second;
  }
  template <class K>
  Value* Find(const K& key) {
    return const_cast<Value*>(std::as_const(*this).Find(key));
  }
  template <class K>
  bool Contains(const K& key) const {
    return Find(key) != nullptr;
  }
  template <class K>
  Value ValueOr(const K& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  // A new key goes last; a known one keeps its place.
  template <class K>
  Value& operator[](const K& key) {
    if (Value* value = Find(key)) return *value;
    return _entries.emplace_back(Key(key), Value{}).second;
  }

  template <class K>
  bool Erase(const K& key) {
    const auto entry = std::ranges::find_if(_entries, [&](const Entry& each) { return each.first == key; });
    if (entry == _entries.end()) return false;
    _entries.erase(entry);
    return true;
  }

  void clear() { _entries.clear(); }
  bool empty() const { return _entries.empty(); }
  size_t size() const { return _entries.size(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace velkaro
