/*
 * Rounds and compares floats, where ToInt and IsGe use IsApproximately to forgive a tiny error
 * just below a whole number or a limit.
 */
#include "rules/my_helper.h"

#include <cmath>

namespace velkaro::MyHelper {

int ToInt(float value) {
  const int nearest = RoundToInt(value);
  return IsApproximately(value, static_cast<float>(nearest)) ? nearest : FloorToInt(value);
}

float RoundToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

bool IsGe(float value, float other) { return value > other || IsApproximately(value, other); }

}  // namespace velkaro::MyHelper
