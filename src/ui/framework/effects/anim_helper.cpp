/*
 * Builds the tweens for entrances and exits out of a few shared helpers. An entrance notes the
 * resting position, moves the element away at once and returns the tween that brings it back. An
 * exit heads for a target worked out from where the element stands at the time of the call.
 */
#include "ui/framework/effects/anim_helper.h"

#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"

namespace velkaro::AnimHelper {
namespace {

float WidthOf(const Object& element) { return element.Get<Widget>().Width(); }

Tween SlideInX(Object& element, float duration, float from) {
  // The current position is taken as the rest, so call this while the element is in place. With x
  // at 100 and `from` at -50, it jumps to 50 and slides back to 100.
  const Vec2 rest = element.AnchoredPosition();
  element.SetAnchoredPosition(rest + Vec2(from, 0));
  return TweenAnchoredX(element, rest.x, duration);
}

Tween SlideOutX(Object& element, float duration, float by) {
  return TweenAnchoredX(element, element.AnchoredPosition().x + by, duration);
}

Tween Wipe(Object& element, float duration, const Tween& slide) {
  auto& widget = element.Get<Widget>();
  widget.SetOpacity(0);
  // Join runs the fade alongside the slide, so both end together after `duration`.
  return Sequence(element).Append(slide).Join(TweenFade(widget, 1, duration));
}

}  // namespace

Tween MyAnchoredPosY(Object& element, float duration) {
  const Vec2 rest = element.AnchoredPosition();
  // y grows upwards, so taking the height off puts the start below the rest.
  element.SetAnchoredPosition(rest - Vec2(0, element.Get<Widget>().Height()));
  return TweenAnchoredY(element, rest.y, duration);
}

Tween MyWipeUp(Object& element, float duration) {
  return Wipe(element, duration, MyAnchoredPosY(element, duration));
}

Tween MyWipeLeft(Object& element, float duration) {
  // Moving left means entering from the right, hence the opposite name.
  return Wipe(element, duration, MyRightMoveIn(element, duration, 0));
}

Tween MyWipeRight(Object& element, float duration) {
  return Wipe(element, duration, MyLeftMoveIn(element, duration, 0));
}

Tween MyFadeIn(Object& element, float duration) {
  auto& widget = element.Get<Widget>();
  widget.SetOpacity(0);
  return TweenFade(widget, 1, duration).SetEase(Ease::Linear);
}

Tween MyFadeOut(Object& element, float duration) {
  return TweenFade(element.Get<Widget>(), 0, duration).SetEase(Ease::Linear);
}

Tween MyMoveToLeft(Object& element, float duration, float offset) {
  return SlideOutX(element, duration, -WidthOf(element) - offset);
}

Tween MyMoveToRight(Object& element, float duration, float offset) {
  return SlideOutX(element, duration, WidthOf(element) + offset);
}

Tween MyLeftMoveIn(Object& element, float duration, float offset) {
  return SlideInX(element, duration, -WidthOf(element) - offset);
}

Tween MyRightMoveIn(Object& element, float duration, float offset) {
  return SlideInX(element, duration, WidthOf(element) + offset);
}

}  // namespace velkaro::AnimHelper
