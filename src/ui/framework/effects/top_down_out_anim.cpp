/*
 * Plays a banner's drop and its return as two tweens started together on enabling, the second
 * delayed until the drop and the stay are over.
 */
#include "ui/framework/effects/top_down_out_anim.h"

#include "engine/anim/tweens.h"
#include "engine/scene/attributes.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

constexpr float kClearance = 5;

}  // namespace

void TopDownOutAnim::Configure(const Attributes& attributes) {
  attributes.Read("down-duration", _downDuration);
  attributes.Read("stay-duration", _stayDuration);
  attributes.Read("top-duration", _topDuration);
}

void TopDownOutAnim::OnEnable() {
  // Without this, the delayed rise of an earlier showing could pull the banner away during the new
  // one.
  KillTweens(Self());
  const float outOfView = Get<Widget>().Height() + kClearance;
  Self().SetAnchoredPosition({0, outOfView});
  TweenAnchoredY(Self(), 0, _downDuration).SetEase(Ease::Linear);
  TweenAnchoredY(Self(), outOfView, _topDuration).SetEase(Ease::Linear).Delay(_downDuration + _stayDuration);
}

}  // namespace velkaro
