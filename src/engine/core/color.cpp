/*
 * Turns text into colours and back, going through whole bytes, so a channel survives the trip only
 * to the nearest 1/255.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/numbers.h"

namespace velkaro {

std::optional<Color> Color::TryParse(std::string_view text) {
  constexpr std::pair<std::string_view, unsigned> kNames[] = {
      {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x008000},
      {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFFA500}, {"grey", 0x808080}};
  for (const auto& [name, rgb] : kNames) {
    if (text == name) return Rgb(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;

  std::string digits;
  // Short forms double each digit: "#F80" becomes "FF8800", and then "FF8800FF" with the opaque
  // alpha added.
  for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "FF";
  unsigned rgba = 0;
  const char* end = digits.data() + digits.size();
  // Parsing must reach the end, or a stray letter after valid digits would pass.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return std::nullopt;
  return Rgb(rgba >> 8, static_cast<float>(rgba & 255) / 255);
}

std::string Color::Hex() const {
  // Channels may lie outside 0 to 1 after arithmetic, and would otherwise not fit two digits.
  const auto byte = [](float channel) { return std::clamp(RoundToInt(channel * 255), 0, 255); };
  return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace velkaro
