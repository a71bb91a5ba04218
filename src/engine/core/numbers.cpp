/*
 * Converts between numbers and text without regard to the locale, and from floating point to int
 * without overflow. The rounding functions all end in SaturateToInt, and the parsing ones in one
 * strict template that the throwing versions wrap.
 */
#include "engine/core/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace velkaro {
namespace {

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars takes no plus sign, so one is removed. "+-5" is left alone, or it would pass as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // A number out of range is an error too, not a saturated value.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

int SaturateToInt(double value) {
  // Clamping does not catch not-a-number, and casting it to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, kIntMin, kIntMax));
}

int SaturateToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, kIntMin, kIntMax)); }

int RoundToInt(float value) { return SaturateToInt(std::nearbyint(value)); }
int RoundToInt(double value) { return SaturateToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return SaturateToInt(std::floor(value)); }
int CeilToInt(float value) { return SaturateToInt(std::ceil(value)); }

float RoundTo(float value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }

std::optional<float> TryParseFloat(std::string_view text) {
  const auto value = TryParse<float>(text);
  // from_chars also reads "inf" and "nan", which are refused here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

int ParseInt(std::string_view text) {
  if (const auto value = TryParseInt(text)) return *value;
  throw Error("\"{}\" is not a whole number", text);
}

float ParseFloat(std::string_view text) {
  if (const auto value = TryParseFloat(text)) return *value;
  throw Error("\"{}\" is not a number", text);
}

// Negative zero compares equal to 0, and so loses its sign.
std::string FormatFloat(float value) { return fmt::format("{:.7G}", value == 0 ? 0.0f : value); }

std::string FormatDecimals(float value, int minDecimals, int maxDecimals) {
  if (!std::isfinite(value)) return FormatFloat(value);
  // Shifting the decimal digits, not the binary value, keeps 1.005 a half.
  const std::string digits = fmt::format("{:.6e}", std::abs(value));
  const size_t mark = digits.find('e');
  // For 1.005 with two decimals the digits are "1.005000e+00", and the new exponent 2 gives 100.5,
  // which rounds to 101 and ends as "1.01".
  const int exponent = ParseInt(digits.substr(mark + 1)) + maxDecimals;
  const double shifted =
      std::round(*TryParse<double>(fmt::format("{}e{}", digits.substr(0, mark), exponent)));

  // Padding with zeros leaves a digit before the point: 0.5 with up to two decimals is "050", then
  // "05" without its last zero, then "0.5".
  std::string text = fmt::format("{:0{}.0f}", shifted, maxDecimals + 1);
  int decimals = maxDecimals;
  for (; decimals > minDecimals && text.back() == '0'; --decimals) text.pop_back();
  if (decimals > 0) text.insert(text.size() - decimals, ".");
  // What rounds to zero gets no minus: -0.001 with two decimals is not "-0".
  return value < 0 && shifted != 0 ? "-" + text : text;
}

}  // namespace velkaro
