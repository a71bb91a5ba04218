/*
 * Builds one sequence of fades when the panel is enabled, and lets NextTip jump along it. Both
 * take their times from StartOf, so a jump lands exactly where a part begins to fade in.
 */
#include "ui/framework/views/base_tip_panel.h"

#include <array>

#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

constexpr std::array kParts{"Content/Text1", "Content/Text2", "Content/Text3", "Button"};
constexpr float kTextFadeSeconds = 1.2f;
constexpr float kReadingSeconds = 1.5f;
constexpr float kButtonFadeSeconds = 0.5f;

// Parts start 2.7 seconds apart: at 0, 2.7, 5.4 and 8.1. A NextTip at 3.0 therefore goes to 5.4,
// and one after 8.1 completes the sequence.
float StartOf(size_t part) { return static_cast<float>(part) * (kTextFadeSeconds + kReadingSeconds); }

}  // namespace

void BaseTipPanel::OnEnable() {
  _sequence = Sequence(this);
  for (size_t part = 0; part < kParts.size(); ++part) {
    auto& widget = Get<Widget>(kParts[part]);
    widget.SetOpacity(0);
    const float seconds = part + 1 < kParts.size() ? kTextFadeSeconds : kButtonFadeSeconds;
    _sequence.Insert(StartOf(part), TweenFade(widget, 1, seconds));
  }
}

void BaseTipPanel::NextTip() {
  for (size_t part = 1; part < kParts.size(); ++part) {
    if (_sequence.Elapsed() < StartOf(part)) return _sequence.Goto(StartOf(part));
  }
  _sequence.Complete();
}

}  // namespace velkaro
