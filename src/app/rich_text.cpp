/*
 * Adds, removes and thins out rich-text tags by plain string search. `FindColorSpan` cuts a text
 * around its first usable coloured span, and `StripNestedColors` repeats that on the remainder
 * until no span is left. The parts of a `ColorSpan` are views into the text searched, which must
 * outlive them.
 */
#include "app/rich_text.h"

#include <fmt/format.h>

#include <optional>

#include "engine/core/strings.h"

namespace velkaro {
namespace {

constexpr std::string_view kOpenColor = "<color=";
constexpr std::string_view kCloseColor = "</color>";
constexpr size_t kNowhere = std::string_view::npos;

// A text cut around its first coloured span.
struct ColorSpan {
  std::string_view before;
  std::string_view openTag;
  std::string_view inner;
  std::string_view after;
};

std::optional<ColorSpan> FindColorSpan(std::string_view text) {
  for (size_t open = text.find(kOpenColor); open != kNowhere; open = text.find(kOpenColor, open + 1)) {
    const size_t tagEnd = text.find('>', open);
    // Without a ">" `tagEnd` is `kNowhere`, and a search from there finds nothing either, so the
    // one test below covers both a broken opening tag and a missing closing one.
    const size_t close = text.find(kCloseColor, tagEnd);
    if (close == kNowhere) break;
    const std::string_view inner = text.substr(tagEnd + 1, close - tagEnd - 1);
    // A span names a colour and stays on one line.
    if (tagEnd == open + kOpenColor.size() || inner.find('\n') != kNowhere) continue;
    return ColorSpan{text.substr(0, open), text.substr(open, tagEnd + 1 - open), inner,
                     text.substr(close + kCloseColor.size())};
  }
  return std::nullopt;
}

}  // namespace

std::string WrapColor(std::string_view text, std::string_view hexColor) {
  return fmt::format("<color={0}>{1}</color>", hexColor, text);
}

std::string WrapSize(std::string_view text, int size) {
  return fmt::format("<size={}>{}</size>", size, text);
}

// Tags need not pair up: each is dropped by itself, so "a</color>b" becomes "ab". An opening tag
// with no ">" after it is copied as ordinary text, one character at a time.
std::string RemoveColor(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const bool atTag = text.starts_with(kOpenColor) || text.starts_with(kCloseColor);
    const size_t tagEnd = atTag ? text.find('>') : kNowhere;
    if (tagEnd == kNowhere) plain += text.front();
    text.remove_prefix(tagEnd == kNowhere ? 1 : tagEnd + 1);
  }
  return plain;
}

// "<color=#a>x</color> <color=#b>y</color>" becomes "<color=#a>x</color> y</color>": the first
// span is rebuilt with its tags, the second gives only its inner text, and the last tag is added
// because an opening one is left in the result.
std::string StripNestedColors(std::string_view text) {
  std::string result;
  for (bool first = true; const auto span = FindColorSpan(text); first = false) {
    result += span->before;
    result +=
        first ? fmt::format("{}{}{}", span->openTag, span->inner, kCloseColor) : std::string(span->inner);
    text = span->after;
  }
  result += text;
  if (result.find(kOpenColor) != kNowhere) result += kCloseColor;
  return result;
}

std::string WithNonBreakingSpaces(std::string_view text) { return ReplaceAll(text, " ", NonBreakingSpace); }

// A word joiner after each "<" keeps it from opening a tag, and shows as nothing.
std::string AsPlainText(std::string_view text) { return ReplaceAll(text, "<", "<\u2060"); }

}  // namespace velkaro
