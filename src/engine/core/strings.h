#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velkaro {

std::string_view Trim(std::string_view text);
// Keeps empty pieces: "a,,b" gives three, and "" gives one.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of blanks.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Texts are UTF-8; these count characters, not bytes.
int CharacterCount(std::string_view text);
std::string_view FirstCharacters(std::string_view text, int count);

// A text or a number as it stands in a formatted text.
class FormatArg {
 public:
  FormatArg(std::string text) : _text(std::move(text)) {}
  FormatArg(std::string_view text) : _text(text) {}
  FormatArg(const char* text) : _text(text) {}
  template <std::integral Number>
  FormatArg(Number number) : _text(std::to_string(number)) {}
  FormatArg(float number);

  const std::string& Text() const { return _text; }

 private:
  std::string _text;
};

using FormatArgs = std::vector<FormatArg>;

// Fills "{0}", "{1}", ... in a pattern; "{{" and "}}" are braces. "{0|day|days}" is "day" when argument 0 is
// 1, else "days", for a language that counts so. Throws on a stray brace or a missing argument.
std::string FormatIndexed(std::string_view pattern, const FormatArgs& args);

}  // namespace velkaro
