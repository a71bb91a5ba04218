#include "rules/my_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkaro::MyHelper {

bool IsApproximately(float a, float b) {
  constexpr float kRelativeTolerance = 1e-6f;
  constexpr float kLeastTolerance = std::numeric_limits<float>::denorm_min() * 8;
  return std::abs(b - a) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kLeastTolerance);
}

int ToInt(float value) {
  const int nearest = RoundToInt(value);
  return IsApproximately(value, static_cast<float>(nearest)) ? nearest : FloorToInt(value);
}

float RoundToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

bool IsGe(float value, float other) { return value > other || IsApproximately(value, other); }

}  // namespace velkaro::MyHelper
