/*
 * Creates a toast that rises 100 into the middle while fading in for half a second. It starts to
 * fade out at 1.5 seconds and destroys itself at 2, so no caller has to keep it.
 */
#include "ui/framework/views/ui_tip3_view.h"

#include "engine/anim/tweens.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr float kRise = 100;
constexpr float kFadeSeconds = 0.5f;
constexpr float kFadeOutAt = 1.5f;

}  // namespace

void UITip3View::ShowTip2(const UiText& tip) {
  Object& toast = Instantiate("Prefabs/Common/UiTip2", Canvas().Self());
  BaseUi::SetLabel(toast.Child("Text"), tip);
  auto& widget = toast.Get<Widget>();
  widget.SetAnchor(Vec2(0.5f));
  widget.SetOpacity(0);
  toast.SetAnchoredPosition({0, -kRise});
  TweenFade(widget, 1, kFadeSeconds);
  TweenAnchored(toast, Vec2(0), kFadeSeconds);
  TweenFade(widget, 0, kFadeSeconds).Delay(kFadeOutAt).OnComplete(&toast, &Object::Destroy);
}

}  // namespace velkaro
