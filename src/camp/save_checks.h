#pragma once

// What the `Validate` of a saved record is made of. Each check throws.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/error.h"

namespace velkaro {

// No run comes near these, and below them the rules' arithmetic cannot overflow.
inline constexpr int kLargestStoredAmount = 1'000'000'000;
inline constexpr int kLargestStoredLevel = 1'000'000;

// Counts one up, but stops at the largest that a save keeps: a run whose tally had grown past it could no
// longer be saved.
inline void AddToTally(int& tally, int amount = 1) {
  tally = static_cast<int>(std::min(int64_t{tally} + amount, int64_t{kLargestStoredAmount}));
}

// A level that has been raised, but never past the highest that a save keeps.
inline int RaisedLevel(int64_t level) {
  return static_cast<int>(std::min(level, int64_t{kLargestStoredLevel}));
}

inline void RequireRange(std::string_view what, int value, int lo, int hi) {
  if (value < lo || value > hi) throw Error("{} cannot be {}", what, value);
}

// For a level or a day.
inline void RequireLevel(std::string_view what, int value) {
  RequireRange(what, value, 1, kLargestStoredLevel);
}

inline void RequireAmounts(std::string_view what, std::initializer_list<int> values) {
  for (const int value : values) RequireRange(what, value, -kLargestStoredAmount, kLargestStoredAmount);
}

template <class Enum>
void RequireEnum(std::string_view what, Enum value, Enum last) {
  RequireRange(what, static_cast<int>(value), 0, static_cast<int>(last));
}

}  // namespace velkaro
