#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velkaro {

// Channels from 0 to 1, not premultiplied. The default is white, which tints nothing.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // 0xRRGGBB.
  static constexpr Color Rgb(unsigned rgb, float alpha = 1) {
    return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
            static_cast<float>(rgb & 255) / 255, alpha};
  }
  // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
  static std::optional<Color> TryParse(std::string_view text);

  // "#RRGGBBAA".
  std::string Hex() const;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator*(const Color& other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
  constexpr Color operator+(const Color& other) const {
    return {r + other.r, g + other.g, b + other.b, a + other.a};
  }
  constexpr Color operator-(const Color& other) const { return *this + other * -1; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite;
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

}  // namespace velkaro
