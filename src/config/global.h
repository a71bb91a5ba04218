#pragma once

// Reads the global-config table. A key's type says what it gives, so `Global(kNightLength)` is an int. Every
// read goes to the table, and throws when the row is missing or its value is not of the key's kind.

#include <string>
#include <string_view>

#include "config/rows_fwd.h"

namespace velkaro {

enum class Unit {
  kCount,
  kId,
  kLevel,
  kCoins,
  kScore,
  kPoints,     // of health, attack or defence
  kEnergy,     // 100 is fully rested
  kInfection,  // 1 is 100%
  kDays,
  kSeconds,
  kMilliseconds,
  kPixels,  // of the 1920x1080 design
  kPixelsPerSecond,
  kWorldUnits,
  kDegrees,
  kChance,   // 0 to 1
  kShare,    // 0 to 1
  kPercent,  // 0 to 100
  kFactor,
  kWeight,  // against the other weights of the same draw
  kTerm,    // of a formula
};

struct GlobalKey {
  std::string_view name;
  Unit unit;

  constexpr GlobalKey(std::string_view keyName, Unit keyUnit) : name(keyName), unit(keyUnit) {}
};

template <class Kind>
struct TypedGlobalKey : GlobalKey {
  using GlobalKey::GlobalKey;
};

// Both ends are included.
struct IntPair {
  int lo = 0;
  int hi = 0;
};

using IntKey = TypedGlobalKey<int>;
using FloatKey = TypedGlobalKey<float>;
using PairKey = TypedGlobalKey<IntPair>;
using TextKey = TypedGlobalKey<std::string>;
// These stand for one row per level, whose number takes the place of "{0}".
using IntLevelKey = TypedGlobalKey<struct IntByLevel>;
using FloatLevelKey = TypedGlobalKey<struct FloatByLevel>;
// These cannot be read without a difficulty; a run has `GameManager::DifficultValue` for them.
using DifficultyKey = TypedGlobalKey<struct FloatByDifficulty>;

int Global(IntKey key);
float Global(FloatKey key);
IntPair Global(PairKey key);
std::string Global(TextKey key);
int Global(IntLevelKey key, int level);
float Global(FloatLevelKey key, int level);
// The difficulty's `Config<N>` column for the key's row N, or the row's own value when it has none.
float Global(DifficultyKey key, const cfg::Difficult& difficulty);

// The value that a run rule replaces with its `Param0`, or another parameter. `rule` is null while the rule
// is not open.
int Global(IntKey key, const cfg::FaZhe* rule);
float Global(FloatKey key, const cfg::FaZhe* rule);
float Global(FloatKey key, const cfg::FaZhe* rule, std::string cfg::FaZhe::*parameter);

// A duration in seconds, whether the table holds seconds or milliseconds.
float GlobalSeconds(GlobalKey key);
// The value as it is written in the table.
std::string GlobalText(GlobalKey key);

// "lo,hi"
IntPair ParseIntPair(std::string_view text);

// For tests and tools.
void SetGlobal(GlobalKey key, std::string_view value);

}  // namespace velkaro
