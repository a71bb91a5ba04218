/*
 * Swells an object with one tween and brings it back with another; both carry the same id, so that
 * starting one ends the other.
 */
#include "ui/framework/hover_enlargement.h"

#include "config/global_keys.h"
#include "engine/anim/tweens.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

constexpr int kTweenId = 99;
constexpr float kSeconds = 0.15f;

void ScaleTo(Object& object, Vec2 scale) {
  KillTweens(object, kTweenId);
  TweenScale(object, scale, kSeconds).RealTime().Id(kTweenId);
}

}  // namespace

void HoverEnlargement::Enlarge(Object& object) {
  // Read before the first swelling, so that a half-swollen size is not taken for the real one.
  if (_downScaleOriSize == Vec2(0)) _downScaleOriSize = object.Scale();
  if (std::exchange(_isHoverScaled, true)) return;
  if (Widget* widget = object.AsWidget()) widget->SetPivot(Vec2(0.5f));
  ScaleTo(object, (1 + Global(kPressedButtonGrowth)) * _downScaleOriSize);
}

void HoverEnlargement::Recover(Object& object) {
  if (std::exchange(_isHoverScaled, false)) ScaleTo(object, _downScaleOriSize);
}

}  // namespace velkaro
