/*
 * Puts a copy of the overlay on the canvas, fades it in and out, and destroys it at the end.
 */
#include "ui/framework/blink_warning_view.h"

#include "engine/anim/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr float kRiseSeconds = 0.3f;

}  // namespace

void BlinkWarningView::Show(int loopCnt) {
  if (Canvas().Find("BlinkWarning")) return;
  Instantiate("Prefabs/Game/UIView/BlinkWarning", Canvas().Self()).Get<BlinkWarningView>().Set(loopCnt);
}

void BlinkWarningView::Set(int loopCnt) {
  Widget& overlay = Get<Widget>();
  overlay.SetOpacity(0);
  // A blink is two loops, up and back: a loopCnt of 3 gives six loops of 0.3 s, which end after
  // 1.8 s at opacity 0.
  TweenFade(overlay, 1, kRiseSeconds)
      .SetEase(Ease::Linear)
      .Loops(2 * loopCnt, LoopKind::Yoyo)
      .OnComplete(&Self(), &Object::Destroy);
}

}  // namespace velkaro
