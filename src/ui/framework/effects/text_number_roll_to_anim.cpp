/*
 * Rolls the numbers in a label towards their targets from a coroutine. SetText chooses between a
 * roll and a plain write. Without a pattern the whole label is one number for RollWhole; with one,
 * TakeApart splits the text into words and numbers, which RollGroups steps and joins again. A new
 * roll stops the one before and starts from what the label shows at that moment.
 */
#include "ui/framework/effects/text_number_roll_to_anim.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <regex>

#include "engine/core/numbers.h"
#include "engine/scene/attributes.h"
#include "engine/ui/label.h"

namespace velkaro {
namespace {

constexpr int64_t kMostSteps = 20;
constexpr float kLongestStep = 100;

// A text taken apart at the groups of a pattern. There is one more piece of `words` than of `numbers`.
struct NumberedText {
  std::vector<std::string> words;
  std::vector<int> numbers;

  std::string Joined() const {
    std::string text = words.front();
    for (size_t i = 0; i < numbers.size(); ++i) text += std::to_string(numbers[i]) + words[i + 1];
    return text;
  }
};

// Text before and after the match is kept as words too: "Lv 3/10" with the pattern "(\d+)/(\d+)"
// gives the words "Lv ", "/" and an empty one, and the numbers 3 and 10. Returns nothing if the
// pattern isn't found.
std::optional<NumberedText> TakeApart(const std::string& text, const std::string& pattern) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(pattern))) return {};
  NumberedText parts;
  auto rest = text.begin();
  for (size_t group = 1; group < match.size(); ++group) {
    parts.numbers.push_back(ParseInt(match.str(group)));
    // The maximum keeps the range from running backwards when a group begins inside the one before
    // it.
    parts.words.emplace_back(rest, std::max(rest, match[group].first));
    rest = match[group].second;
  }
  parts.words.emplace_back(rest, text.end());
  return parts;
}

// Worked out in 64 bits, since two ints can lie further apart than an int can hold.
int64_t Gap(int from, int to) { return std::abs(int64_t{to} - from); }
int Towards(int from, int to, int64_t stride) {
  // The clamp never passes the target: from 5 towards 7, a stride of 1 gives 6 and a stride of 10
  // gives 7.
  return static_cast<int>(std::clamp<int64_t>(to, from - stride, from + stride));
}

}  // namespace

void TextNumberRollToAnim::SetText(const std::string& text, bool animated) {
  StopAllRoutines();
  if (animated && _pattern.empty()) return SetNum(ParseInt(text));
  const std::optional<NumberedText> parts = animated ? TakeApart(text, _pattern) : std::nullopt;
  if (parts) return RollTo(parts->numbers);
  Get<Label>().SetText(text);
}

void TextNumberRollToAnim::Configure(const Attributes& attributes) {
  attributes.Read("pattern", _pattern);
  attributes.Read("duration", _duration);
}

void TextNumberRollToAnim::RollTo(std::vector<int> targets) {
  StopAllRoutines();
  StartRoutine(_pattern.empty() ? RollWhole(targets.front()) : RollGroups(std::move(targets)));
}

Routine TextNumberRollToAnim::RollWhole(int target) {
  auto& label = Get<Label>();
  int current = ParseInt(label.Text());
  const int64_t gap = Gap(current, target);
  if (gap == 0) co_return;
  const int64_t steps = std::min(gap, kMostSteps);
  for (int64_t step = 0; step < steps; ++step) {
    // The division drops the remainder: from 0 to 50, 20 steps of 2 reach only 40, and the write
    // after the loop supplies the last 10.
    current = Towards(current, target, gap / steps);
    label.SetText(current);
    co_await RealSeconds(_duration / static_cast<float>(steps));
  }
  label.SetText(target);
}

Routine TextNumberRollToAnim::RollGroups(std::vector<int> targets) {
  auto& label = Get<Label>();
  // The words come from the label as it stands; the targets bring numbers only.
  std::optional<NumberedText> shown = TakeApart(label.Text(), _pattern);
  if (!shown) co_return;
  std::vector<int>& numbers = shown->numbers;
  if (numbers.size() != targets.size()) throw Error("'{}' cannot roll {} numbers", _pattern, targets.size());

  int64_t steps = 0;
  for (size_t i = 0; i < numbers.size(); ++i) steps = std::max(steps, Gap(numbers[i], targets[i]));
  for (int64_t step = 0; step < steps; ++step) {
    // Numbers move by 1 a step and wait once they arrive: 3/10 to 5/11 shows 4/11, then 5/11.
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = Towards(numbers[i], targets[i], 1);
    label.SetText(shown->Joined());
    co_await RealSeconds(std::min(kLongestStep, _duration / static_cast<float>(steps)));
  }
}

}  // namespace velkaro
