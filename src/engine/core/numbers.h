#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

// Drops the fraction. Values beyond the range of int give its limits, and not-a-number gives 0.
int SaturateToInt(double value);
inline int SaturateToInt(float value) { return SaturateToInt(static_cast<double>(value)); }
int SaturateToInt(int64_t value);

// Halves go to the even neighbour. All of these saturate.
int RoundToInt(float value);
int RoundToInt(double value);
int FloorToInt(float value);
int CeilToInt(float value);

// Rounds to a number of decimals, halves to even.
float RoundTo(float value, int decimals);

// Strict and the same in every locale: blanks may surround the number, and nothing else.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
// These throw.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

// Seven significant digits and no trailing zeros: 0.3f is "0.3".
std::string FormatFloat(float value);
// The seven significant digits, rounded half away from zero. (0, 2) is the pattern "0.##" and (1, 2) is
// "0.0#".
std::string FormatDecimals(float value, int minDecimals, int maxDecimals);
// "0.##": 1.5 is "1.5" and 2 is "2".
inline std::string FormatShort(float value) { return FormatDecimals(value, 0, 2); }
// "F2": 1.5 is "1.50".
inline std::string FormatFixed(float value, int decimals = 2) {
  return FormatDecimals(value, decimals, decimals);
}

}  // namespace velkaro
