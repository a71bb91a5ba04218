#pragma once

#include <string>
#include <string_view>

namespace velkaro {

// U+00A0
inline constexpr std::string_view NonBreakingSpace = "\xC2\xA0";

// `hexColor` is such as "#E36F55".
std::string WrapColor(std::string_view text, std::string_view hexColor);
std::string WrapSize(std::string_view text, int size);
// Takes out every colour tag.
std::string RemoveColor(std::string_view text);
// Keeps only the first coloured span's tags, and closes one more in case that span was nested in another.
std::string StripNestedColors(std::string_view text);
std::string WithNonBreakingSpaces(std::string_view text);
// Text from outside, such as a server's message, shown as it stands: no tag in it takes effect.
std::string AsPlainText(std::string_view text);

}  // namespace velkaro
