#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace velkaro::MyHelper {

// Equal but for the last digit of a float.
inline bool IsApproximately(float a, float b) {
  constexpr float kRelativeTolerance = 1e-6f;
  constexpr float kLeastTolerance = std::numeric_limits<float>::denorm_min() * 8;
  return std::abs(b - a) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kLeastTolerance);
}

}  // namespace velkaro::MyHelper
