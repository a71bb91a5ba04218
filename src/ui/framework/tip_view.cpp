/*
 * Shows a text in one of three ways, each of which first passes through Begin to clear what the
 * last one left running, then places the tip and starts its tweens. A toast and a placed tip also
 * fade out by themselves, whereas a lasting one has no fade-out. Only the toast's tweens are set
 * to real time.
 */
#include "ui/framework/tip_view.h"

#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr float kToastRise = 100;
constexpr float kToastRiseSeconds = 0.5f;
constexpr float kToastSeconds = 1.5f;

// Of a tip's centre, from the top of the screen.
constexpr float kDefaultDepth = 166;
constexpr float kLastingDepth = 270;
constexpr float kSlide = 20;
constexpr float kSlideSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.5f;

}  // namespace

const float TipView::kToastShownSeconds = kToastRiseSeconds + kToastSeconds + kFadeOutSeconds;

void TipView::ShowToast(const UiText& tip) {
  Begin(tip);
  auto& widget = Get<Widget>();
  Self().SetAnchoredPosition({0, -kToastRise});
  widget.SetOpacity(0);
  TweenFade(widget, 1, kToastRiseSeconds).RealTime();
  TweenAnchored(Self(), Vec2(0), kToastRiseSeconds).RealTime();
  TweenFade(widget, 0, kFadeOutSeconds).Delay(kToastSeconds).RealTime();
}

void TipView::ShowPlaced(const UITipParam& param, float delay) {
  Begin(param.tip, param.icon);
  Place(param);
  auto& widget = Get<Widget>();
  widget.KeepOnScreen(MyHelper::kScreenEdgeMargin);

  // Read after KeepOnScreen, so that the slide ends at the corrected place. With a target y of 100
  // the tip starts at 80 and rises to 100.
  const Vec2 target = Self().AnchoredPosition();
  MyUtil::AddAnchoredPositionY(Self(), -kSlide);
  TweenFade(widget, 1, kSlideSeconds);
  TweenAnchored(Self(), target, kSlideSeconds);
  TweenFade(widget, 0, kFadeOutSeconds).Delay(delay);
}

void TipView::ShowLasting(const UiText& tip) {
  Self().SetActive(true);
  Begin(tip);
  PlaceBelowTop(kLastingDepth);
  TweenFade(Get<Widget>(), 1, kSlideSeconds);
  // Slides down from the place just set: under a parent 1000 high, y goes from 500 - 270 = 230 to
  // 210.
  TweenAnchoredY(Self(), Self().AnchoredPosition().y - kSlide, kSlideSeconds);
}

void TipView::Begin(const UiText& tip, UITipIcon icon) {
  // Movement is tweened on the object and opacity on the widget, so both need stopping; a fade-out
  // left over from the last text would hide the new one.
  KillTweens(Self());
  KillTweens(Get<Widget>());
  SetLabel("Text", tip);
  // The big tip has no icons.
  if (const auto green = Find("IconGreen")) green->SetActive(icon == UITipIcon::Green);
  if (const auto red = Find("IconRed")) red->SetActive(icon == UITipIcon::Red);
}

void TipView::Place(const UITipParam& param) {
  auto& widget = Get<Widget>();
  // A world position wins when bCustomPos is set as well.
  if (param.useWorldPos) {
    widget.PlaceAt({param.bAnchorRight ? 0 : 0.5f, 0.5f}, param.pos);
    Self().SetAnchoredPosition(Self().AnchoredPosition() + param.offsetPos);
  } else if (param.bCustomPos) {
    // The position counts from the parent's minimum corner to the tip's own. For a tip of 200 by
    // 60, a pos of (10, 20) adds up to (110, 50) from that corner; with bCenterY it is (110, 20).
    const Vec2 toCenter{widget.Width() / 2, param.bCenterY ? 0 : widget.Height() / 2};
    Self().SetLocalPosition(widget.ParentWidget()->LocalRect().min + param.pos + toCenter);
  } else {
    PlaceBelowTop(kDefaultDepth);
  }
}

void TipView::PlaceBelowTop(float depth) {
  // Anchored y is taken from the parent's middle, hence the half height: 1080 high and 166 deep
  // gives 540 - 166 = 374.
  Self().SetAnchoredPosition({0, Get<Widget>().ParentWidget()->Height() / 2 - depth});
}

}  // namespace velkaro
