/*
 * Slides an object sideways through Slide, which Show ends at x 0 and Hide starts from there.
 */
#include "ui/framework/effects/show_hide_anim.h"

#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"

namespace velkaro {

void ShowHideAnim::Show(AnimDirection direction, float time, Action complete) {
  Slide(-Travel(direction), 0, time, std::move(complete));
}

void ShowHideAnim::Hide(AnimDirection direction, float time, Action complete) {
  if (!_hiding.IsActive()) _hiding = Slide(0, Travel(direction), time, std::move(complete));
}

float ShowHideAnim::Travel(AnimDirection direction) const {
  const float width = Get<Widget>().Width();
  // With a width of 300, LeftToRight enters from -300 and leaves for 300; RightToLeft swaps the
  // signs.
  return direction == AnimDirection::LeftToRight ? width : -width;
}

Tween ShowHideAnim::Slide(float from, float to, float time, Action complete) {
  // Ends a slide still under way, so a Show can interrupt a Hide.
  KillTweens(Self());
  Self().SetAnchoredPosition({from, Self().AnchoredPosition().y});
  return TweenAnchoredX(Self(), to, time).RealTime().OnComplete(this, std::move(complete));
}

}  // namespace velkaro
