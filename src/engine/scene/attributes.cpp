/*
 * Looks up an object's attributes by name and turns their text into typed values. The readers go
 * through Find, which marks the entry as read, and lists of numbers pass through Numbers and then
 * Number, where theme names are resolved. An absent or empty attribute gives false and leaves the
 * caller's value as it was, while text that cannot be converted ends in Fail, which throws.
 */
#include "engine/scene/attributes.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/scene/kit.h"

namespace velkaro {

bool Attributes::Read(std::string_view name, std::string& value) const {
  const std::string* text = Find(name);
  if (text) value = *text;
  return text != nullptr;
}

bool Attributes::Read(std::string_view name, bool& value) const {
  return Read(name, value, {{"true", true}, {"false", false}});
}

bool Attributes::Read(std::string_view name, int& value) const {
  const std::string* text = Find(name);
  if (!text) return false;
  const auto number = TryParseInt(Theme().Resolve(*text));
  if (!number) Fail(name, "is not a whole number");
  value = *number;
  return true;
}

bool Attributes::Read(std::string_view name, float& value) const {
  const std::string* text = Find(name);
  if (text) value = Number(name, *text);
  return text != nullptr;
}

bool Attributes::Read(std::string_view name, Vec2& value) const {
  const std::vector<float> numbers = Numbers(name);
  if (numbers.empty()) return false;
  if (numbers.size() > 2) Fail(name, "needs one or two numbers");
  value = {numbers.front(), numbers.back()};
  return true;
}

bool Attributes::Read(std::string_view name, Insets& value) const {
  const std::vector<float> numbers = Numbers(name);
  const size_t count = numbers.size();
  if (count == 0) return false;
  if (count == 3 || count > 4) Fail(name, "needs one, two or four numbers");
  // The remainder repeats short lists: "4 8" picks indexes 0, 1, 0, 1 and gives 4 8 4 8, and a
  // single number fills all four sides.
  value = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
  return true;
}

bool Attributes::Read(std::string_view name, Color& value) const {
  const std::string* text = Find(name);
  if (!text) return false;
  const auto color = Color::TryParse(Theme().Resolve(*text));
  if (!color) Fail(name, "is not a colour");
  value = *color;
  return true;
}

bool Attributes::Read(std::string_view name, std::vector<std::string>& words) const {
  const std::string* text = Find(name);
  if (text) words = SplitWords(*text);
  return text != nullptr;
}

bool Attributes::Read(std::string_view name, std::vector<Vec2>& points) const {
  const std::vector<float> numbers = Numbers(name);
  if (numbers.empty()) return false;
  if (numbers.size() % 2 != 0) Fail(name, "needs pairs of numbers");
  // Cleared only after the count is checked, so an odd list throws with the caller's points
  // intact.
  points.clear();
  for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
  return true;
}

float Attributes::Number(std::string_view name, std::string_view word) const {
  if (const auto number = TryParseFloat(word)) return *number;
  // A literal such as "-5" has returned by now, so a minus here stands before a theme name: it is
  // cut off for the lookup and applied to the result.
  const bool negative = word.starts_with('-');
  const auto number = TryParseFloat(Theme().Resolve(word.substr(negative ? 1 : 0)));
  if (!number) Fail(name, "is not a number");
  return negative ? -*number : *number;
}

void Attributes::Fail(std::string_view name, std::string_view why) const {
  // Quotes the attribute as written, before any theme lookup.
  throw Error("{}: {}=\"{}\" {}", _place, name, Get<std::string>(name), why);
}

const std::string* Attributes::Find(std::string_view name) const {
  const auto entry = std::ranges::find(_entries, name, &Entry::name);
  if (entry == _entries.end()) return nullptr;
  // Marked even when the value is empty, so an empty attribute counts as read although the caller
  // is told it is absent.
  entry->read = true;
  return entry->value.empty() ? nullptr : &entry->value;
}

void Attributes::Set(std::string_view name, std::string value) {
  // Removing the old entry first keeps names unique; the new one goes to the end, unread.
  Take(name);
  _entries.push_back({std::string(name), std::move(value)});
}

std::optional<std::string> Attributes::Take(std::string_view name) {
  const auto entry = std::ranges::find(_entries, name, &Entry::name);
  if (entry == _entries.end()) return std::nullopt;
  // Moved out before the erase destroys the entry. Unlike Find, this returns an empty value as
  // present and marks nothing as read.
  std::string value = std::move(entry->value);
  _entries.erase(entry);
  return value;
}

std::vector<float> Attributes::Numbers(std::string_view name) const {
  std::vector<float> numbers;
  for (const std::string& word : Get<std::vector<std::string>>(name)) numbers.push_back(Number(name, word));
  return numbers;
}

}  // namespace velkaro
