#pragma once

// The lab treats mutations just as the workshop treats weapon features.

#include <algorithm>

#include "camp/save_checks.h"
#include "engine/core/numbers.h"

namespace velkaro {

// Working on the same one adds a level; changing to another keeps only a share of the level.
template <class Trait>
Trait NextTrait(const Trait& current, int id, float keptShare) {
  if (!current.IsSet()) return {id, 1};
  if (current.id == id) return {id, current.level + 1};
  return {id, std::max(1, FloorToInt(keptShare * static_cast<float>(current.level)))};
}

inline int RemakeCost(int firstDayCost, int risePerDay, int day) {
  return SaturateToInt(firstDayCost + risePerDay * (int64_t{day} - 1));
}

template <class Trait>
void ValidateTrait(const Trait& trait) {
  RequireRange("The level of a mutation or feature", trait.level, 0, kLargestStoredLevel);
  // Looks its row up.
  if (trait.IsSet()) trait.Data();
}

}  // namespace velkaro
