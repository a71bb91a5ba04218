/*
 * Shows a panel at its starting scale, lets it rest for half a second, then spends one second
 * growing it to full size.
 */
#include "entry/zooming_panel.h"

#include "engine/anim/tweens.h"
#include "engine/core/log.h"

namespace velkaro {
namespace {

constexpr float kRestSeconds = 0.5f;
constexpr float kGrowSeconds = 1;

}  // namespace

void ZoomingPanel::Show(Vec2 pivot) {
  _rest.Restart(kRestSeconds, {this, &ZoomingPanel::ScaleUp});
  Self().SetScale(_startScale);
  Self().SetPosition(pivot);
  LogInfo("CanvasPivotPos:({}, {})", Self().LocalPosition().x, Self().LocalPosition().y);
}

// Both steps are needed: the panel may be hidden while the rest timer is pending or after the
// tweens have begun.
void ZoomingPanel::OnDisable() {
  _rest.Cancel();
  KillTweens(Self());
}

void ZoomingPanel::ScaleUp() const {
  TweenScale(Self(), 1, kGrowSeconds);
  TweenAnchored(Self(), Vec2(0), kGrowSeconds);
}

}  // namespace velkaro
