#pragma once

#include <string_view>
#include <utility>

#include "app/approximately.h"
#include "engine/core/numbers.h"

namespace velkaro {

// Rounding and comparing that forgive the last digit of a float.
namespace MyHelper {

// Rounds down, except that 2.9999999 is 3.
int ToInt(float value);
// Halves go to the even neighbour. It stays in single precision, where 0.165 is such a half.
float RoundToHundredths(float value);
bool IsGe(float value, float other);
inline bool IsGe(float value, int other) { return IsGe(value, static_cast<float>(other)); }

}  // namespace MyHelper

namespace DictionaryHelper {

// Adds to the number under a key, which starts at 0, and gives the total.
// With a list or a queue under the key, it appends instead.
template <class Map, class Key, class Item>
auto MergeAdd(Map& map, const Key& key, Item item) {
  auto& entry = map[key];
  if constexpr (requires { entry.push_back(item); }) {
    entry.push_back(std::move(item));
  } else if constexpr (requires { entry.push(item); }) {
    entry.push(std::move(item));
  } else {
    return entry += item;
  }
}

}  // namespace DictionaryHelper

namespace EnumUtil {

// Table ids count from 1, and enumerations from 0.
template <class T>
T IdToEnum(std::string_view id) {
  return static_cast<T>(SaturateToInt(int64_t{ParseInt(id)} - 1));
}

}  // namespace EnumUtil
}  // namespace velkaro
