/*
 * Cuts, joins, counts and fills UTF-8 text. Trim and FirstCharacters return views into the
 * caller's text, which must outlive them, while the splitting, replacing and formatting functions
 * return strings of their own. FormatIndexed reads its placeholders with Split and picks between
 * singular and plural with IsOne.
 */
#include "engine/core/strings.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/numbers.h"

namespace velkaro {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = 0; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  // The word just stored still stands at the front of the text, so its size is what to skip.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return words;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::format("{}", fmt::join(pieces, separator));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 forever. Replacements go only into the result, so they are
  // not searched again.
  for (size_t at = 0; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

int CharacterCount(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

std::string_view FirstCharacters(std::string_view text, int count) {
  for (size_t i = 0; i < text.size(); ++i) {
    // The cut falls before the first byte of the character after the last wanted one, so no
    // character is split. A count of 0 or less gives an empty view.
    if (StartsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
  }
  return text;
}

FormatArg::FormatArg(float number) : _text(FormatFloat(number)) {}

namespace {

// Whether a number, perhaps in rich-text tags, is one.
bool IsOne(std::string_view text) {
  // Collects what stands outside the tags, so "<b>1</b>" counts as one but "1.0" does not. A '<'
  // that is never closed is dropped alone.
  std::string bare;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '<') {
      bare += text[i];
    } else if (const size_t end = text.find('>', i); end != text.npos) {
      i = end;
    }
  }
  return bare == "1";
}

}  // namespace

std::string FormatIndexed(std::string_view pattern, const FormatArgs& args) {
  std::string result;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = pattern[i];
    if (next != '{' && next != '}') {
      result += next;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == next) {
      // This steps over the first brace of the pair and the loop over the second.
      result += pattern[i++];
    } else {
      // A stray '}' or an unclosed '{' leaves no pieces, which makes the index -1 and ends in the
      // throw below.
      const size_t close = next == '{' ? pattern.find('}', i) : pattern.npos;
      const std::vector<std::string> pieces = close == pattern.npos
                                                  ? std::vector<std::string>()
                                                  : Split(pattern.substr(i + 1, close - i - 1), '|');
      // One piece is a plain "{0}" and three are "{0|day|days}"; two, as in "{0|day}", are an
      // error.
      const int index = pieces.size() == 1 || pieces.size() == 3 ? TryParseInt(pieces[0]).value_or(-1) : -1;
      if (index < 0 || index >= std::ssize(args))
        throw Error("Cannot fill \"{}\" with {} arguments", pattern, args.size());
      const std::string& text = args[index].Text();
      result += pieces.size() == 1 ? text : pieces[IsOne(text) ? 1 : 2];
      i = close;
    }
  }
  return result;
}

}  // namespace velkaro
