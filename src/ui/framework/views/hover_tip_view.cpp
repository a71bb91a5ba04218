/*
 * Creates a tip on the canvas and hands it to the hover listener, which holds one tip at a time:
 * showing another destroys the one before.
 */
#include "ui/framework/views/hover_tip_view.h"

#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/hover_listeners.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

// From the middle of the anchor to the tip's lower edge.
constexpr float kLift = 100;

}  // namespace

void HoverTipView::Show(UIHoverListener& hoverListener, const Object& anchor, const UiText& text) {
  Object& tip = Instantiate("Prefabs/Game/UIView/HoverTip", Canvas().Self());
  if (hoverListener.exitDestory) hoverListener.exitDestory->Destroy();
  hoverListener.exitDestory = tip;
  BaseUi::SetLabel(tip, text);

  auto& widget = tip.Get<Widget>();
  tip.SetPosition(MyHelper::CenterPos(anchor));
  // A tip 60 high is moved up by 130. This comes before KeepOnScreen, which has to judge the final
  // place.
  MyUtil::AddAnchoredPositionY(tip, widget.Height() / 2 + kLift);
  widget.KeepOnScreen(MyHelper::kScreenEdgeMargin);
}

}  // namespace velkaro
