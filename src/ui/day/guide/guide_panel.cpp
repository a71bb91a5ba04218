#include "ui/day/guide/guide_panel.h"

#include <algorithm>

#include "app/translation.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "ui/day/guide/guide_steps.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr TextId kNext{"907"};
constexpr TextId kBeginFight{"967"};
constexpr Color kReadyColor = Color::Rgb(0xFFBD6F);
constexpr int kCountdownSeconds = 3;

// The start and end tips come a line at a time.
constexpr float kLineFade = 1;
constexpr float kTitlePause = 0.6f;
constexpr float kReadingPause = 1.5f;
constexpr float kButtonFade = 0.5f;
constexpr float kEndPanelFade = 0.5f;

constexpr float kStepFade = 0.3f;
constexpr float kStepPause = 0.3f;
// Above the backdrop, and below all else in the template.
constexpr int kHighlightOrder = 1;

constexpr const char* kHands[] = {"ShowPanel/Hand", "ShowPanel/Hand2"};
// The day screen's hint bubbles, whose names begin so.
constexpr std::string_view kCampScreen = "DayPanel";
constexpr std::string_view kHintPrefix = "Guide";
// The share of its reach that a hand draws back to.
constexpr float kHandRecoil = 0.7f;
// From the hand's anchor to the tip of its finger.
constexpr float kFingerLength = 50;
constexpr float kHandStrokeSeconds = 1;

// It is transparent from now on, even if the tween has to wait for its turn.
Tween FadeIn(Object& part, float seconds) {
  auto& widget = part.Get<Widget>();
  widget.SetOpacity(0);
  return TweenFade(widget, 1, seconds);
}

}  // namespace

GuidePanel& GuidePanel::Show() {
  return Canvas().ShowModal<GuidePanel>("Prefabs/GuidePanel", {.showMask = false});
}

void GuidePanel::ShowStart(bool isNight, OnOk onOk) {
  _isNight = isNight;
  _onOk = std::move(onOk);
  _steps = isNight ? NightGuideSteps() : DayGuideSteps();
  if (isNight) {
    SetShown("StartTipPanel", false);
    _stepChange = StartRoutine(ShowTip(nullptr));
  } else {
    ShowStartTip();
  }
}

void GuidePanel::OnCreate() {
  ListenWhenSettled("StartTipPanel/OkButton", &GuidePanel::BeginSteps);
  ListenWhenSettled("ShowPanel/NextButton", &GuidePanel::Next);
  ListenWhenSettled("ShowPanel/AgainButton", &GuidePanel::Replay);
  ListenWhenSettled("ShowPanel/AgainButton2", &GuidePanel::Replay);
  ListenWhenSettled("EndTipPanel/AgainButton", &GuidePanel::Replay);
  ListenWhenSettled("EndTipPanel/OkButton", &GuidePanel::Finish);
}

void GuidePanel::OnEnable() {
  ShowCampHints(false);
  _curIndex = 0;
  SetShown("StartTipPanel", true);
  SetShown("ShowPanel", false);
}

void GuidePanel::OnDisable() {
  for (const char* hand : kHands) KillTweens(Child(hand));
  ClearHighlights();
  ShowCampHints(true);
}

// Dimmed under the walkthrough, the hints would only lie beneath its hands; they wait until it is over.
void GuidePanel::ShowCampHints(bool shown) const {
  const Ref<Object> camp = Canvas().Self().Find(kCampScreen);
  if (!camp) return;
  for (const Ref<Object>& child : camp->Children()) {
    if (child->Name().starts_with(kHintPrefix)) child->Get<Widget>().SetOpacity(shown ? 1 : 0);
  }
}

// The second tap of a double tap would run two steps at once.
void GuidePanel::ListenWhenSettled(std::string_view path, void (GuidePanel::*action)()) {
  AddEventListener(path).OnClick(this, [this, action] {
    if (!_stepChange.IsRunning() && !IsDoomed()) (this->*action)();
  });
}

void GuidePanel::ShowStartTip() {
  const Object& panel = Child("StartTipPanel");
  const Sequence tips(this);
  tips.Append(FadeIn(panel.Child("t1"), kLineFade)).AppendInterval(kTitlePause);
  for (const char* line : {"t2_1", "t2_2", "t2_3"}) {
    tips.Append(FadeIn(panel.Child(line), kLineFade)).AppendInterval(kReadingPause);
  }
  tips.Append(FadeIn(panel.Child("OkButton"), kButtonFade));
}

void GuidePanel::ShowEndPanel() {
  Object& panel = Child("EndTipPanel");
  SetShown("ShowPanel", false);
  panel.SetActive(true);

  const auto appear = [](Object& part, float seconds) { return FadeIn(part, seconds).SetEase(Ease::Linear); };
  const Sequence tips(this);
  tips.Append(appear(panel, kEndPanelFade));
  for (const char* line : {"t1", "t2_0", "t2_1", "t2_2", "t2_3"}) {
    tips.Append(appear(panel.Child(line), kLineFade)).AppendInterval(kReadingPause);
  }
  tips.Append(appear(panel.Child("OkButton"), kButtonFade))
      .Join(appear(panel.Child("AgainButton"), kButtonFade));
}

void GuidePanel::BeginSteps() { _stepChange = StartRoutine(ShowTip(Child("StartTipPanel"))); }

void GuidePanel::Next() {
  ClearHighlights();
  if (!IsLastStep()) {
    ++_curIndex;
    _stepChange = StartRoutine(ShowTip(Child("ShowPanel")));
  } else if (_isNight) {
    Finish();
  } else {
    ShowEndPanel();
  }
}

void GuidePanel::Replay() {
  ClearHighlights();
  for (const char* part :
       {"ShowPanel/AgainButton", "ShowPanel/AgainButton2", "ShowPanel/Hand2", "EndTipPanel"}) {
    SetShown(part, false);
  }
  _curIndex = 0;
  _stepChange = StartRoutine(ShowTip(Child("ShowPanel")));
}

void GuidePanel::Finish() {
  Canvas().CloseModal();
  _onOk();
}

Routine GuidePanel::ShowTip(Ref<Object> leaving) {
  _countdown.Stop();
  SetInteractable("ShowPanel/NextButton", false);
  if (leaving) {
    co_await TweenFade(leaving->Get<Widget>(), 0, kStepFade);
    leaving->SetActive(false);
  }
  co_await Seconds(kStepPause);

  SetShown("ShowPanel", true);
  ShowStep();
  const bool endsInFight = _isNight && IsLastStep();
  if (endsInFight) SetShown("ShowPanel/AgainButton2", true);
  _countdown = StartRoutine(CountDown(endsInFight ? kBeginFight : kNext));
  co_await FadeIn(Child("ShowPanel"), kStepFade);
}

void GuidePanel::ShowStep() {
  const GuideStep& step = _steps[_curIndex];
  for (const std::string_view path : step.elements) {
    Object& element = Canvas().Child(path);
    MyHelper::SetUITop(element, kHighlightOrder, false);
    _highlighted.emplace_back(element);
  }
  for (size_t i = 0; i < step.handReaches.size(); ++i) {
    ShowHand(Child(kHands[i]), *_highlighted[i], step.handReaches[i]);
  }
  for (size_t i = 0; i < step.tips.size(); ++i) {
    Object& line = Child(fmt::format("ShowPanel/t2_{}", i + 1));
    SetLabel(line, step.tips[i].text);
    SetImage(line.Child("Icon"), step.tips[i].icon);
  }
}

// The hand is anchored in the middle of the screen, and points to the right until it is turned.
// Its stroke goes the step's share of the way to the target, and on a screen so wide that this
// share falls short, far enough for the fingertip to touch the target's edge.
void GuidePanel::ShowHand(Object& hand, const Object& target, float reach) {
  const Vec2 position = MyHelper::CenterPos(target);
  LogInfo("pos:{},{},0", position.x, position.y);
  const Affine toHand = hand.Parent()->ToWorld().Inverse();
  const Vec2 way = toHand * position;
  const float length = Length(way);
  float stroke = length * reach;
  const Widget* widget = target.AsWidget();
  if (const Rect world = widget ? widget->WorldRect() : Rect{}; !world.IsEmpty() && length > 0) {
    const Vec2 a = toHand * world.min;
    const Vec2 b = toHand * world.max;
    const Vec2 direction = way / length;
    // Where the line from the middle enters the target's box.
    float entry = 0;
    for (const int axis : {0, 1}) {
      if (direction[axis] == 0) continue;
      const float near = std::min(a[axis], b[axis]) / direction[axis];
      const float far = std::max(a[axis], b[axis]) / direction[axis];
      entry = std::max(entry, std::min(near, far));
    }
    stroke = std::clamp(entry - kFingerLength, stroke, length);
  }
  const Vec2 end = way * (stroke / std::max(length, 1.0f));

  hand.SetActive(true);
  hand.SetRotation(AngleOf(way));
  FadeIn(hand, kStepFade);
  KillTweens(hand);
  hand.SetAnchoredPosition(end * kHandRecoil);
  TweenAnchored(hand, end, kHandStrokeSeconds).Loops(kLoopForever, LoopKind::Yoyo);
}

// In real time, because the night's walkthrough runs at the battle's speed and people read at their own.
Routine GuidePanel::CountDown(TextId caption) {
  auto& label = Get<Label>("ShowPanel/NextButton/Text");
  label.SetColor(kWhite);
  for (int seconds = kCountdownSeconds; seconds > 0; --seconds) {
    label.SetText(fmt::format("{} ({})", Translate(caption), seconds));
    co_await RealSeconds(1);
  }
  label.SetColor(kReadyColor);
  label.SetText(caption);
  SetInteractable("ShowPanel/NextButton", true);
}

void GuidePanel::ClearHighlights() {
  for (const Ref<Object>& element : std::exchange(_highlighted, {})) {
    if (element) MyHelper::RemoveUITop(*element);
  }
}

bool GuidePanel::IsLastStep() const { return _curIndex + 1 == _steps.size(); }

}  // namespace velkaro
