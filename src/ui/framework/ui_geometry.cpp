/*
 * Works out where widgets stand, raises them above their neighbours, scrolls lists and dumps a
 * tree of bounds. Edge and centre points are fractions of a widget's local rectangle carried
 * through its world matrix, so scale and rotation count. SetUITop and RemoveUITop are a pair
 * joined by a mark kept on the widget itself: the first notes the pointer setting that the second
 * puts back.
 */
#include "ui/framework/ui_geometry.h"

#include "engine/app/screen.h"
#include "engine/io/json.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

// What `SetUITop` has done to a widget.
struct UITopMark : Behaviour {
  bool isOnTop = false;
  bool ignoredPointer = false;
};

Vec2 PointOn(const Object& widget, Vec2 fraction) {
  return widget.ToWorld() * widget.Get<Widget>().LocalRect().At(fraction);
}

Json DumpChildren(const Object& parent) {
  const auto write = [](Vec2 point) { return fmt::format("({:.2f}, {:.2f}, 0.00)", point.x, point.y); };
  Json children = Json::Object();
  for (const Ref<Object>& child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    Json below = DumpChildren(*child);
    // As with paths, an unnamed object is looked through.
    if (child->Name().empty()) {
      // Its children move up into this level, where an entry of the same name that is already
      // there is replaced.
      for (auto& [name, entry] : below.AsObject()) children[name] = std::move(entry);
      continue;
    }
    const Rect bounds =
        child->AsWidget() ? child->AsWidget()->WorldRect() : Rect::Around(child->Position(), Vec2(0));
    children[child->Name()] = Json::Object{
        {"boundsMin", write(bounds.min)}, {"boundsMax", write(bounds.max)}, {"child", std::move(below)}};
  }
  return children;
}

}  // namespace

namespace MyHelper {

Vec2 CenterPos(const Object& widget) { return PointOn(widget, {0.5f, 0.5f}); }
Vec2 LeftPos(const Object& widget) { return PointOn(widget, {0, 0.5f}); }
Vec2 RightPos(const Object& widget) { return PointOn(widget, {1, 0.5f}); }
Vec2 TopPos(const Object& widget) { return PointOn(widget, {0.5f, 1}); }
Vec2 BottomPos(const Object& widget) { return PointOn(widget, {0.5f, 0}); }
// Differs from LeftPos on a turned widget: x comes from the lower left corner, y from the centre.
Vec2 LeftCenterPos(const Object& widget) { return {PointOn(widget, {0, 0}).x, CenterPos(widget).y}; }

bool IsOffScreen(const Object& widget, Vec2& overshoot) {
  const Rect rect = widget.Get<Widget>().WorldRect();
  for (const int axis : {0, 1}) {
    // On a screen 1920 wide, a span from 1900 to 1950 gives 30 and one from -10 to 40 gives -10.
    // If both sides stick out, the left or lower one is reported.
    overshoot[axis] =
        rect.min[axis] < 0 ? rect.min[axis] : std::max(0.0f, rect.max[axis] - Screen().Size()[axis]);
  }
  return overshoot != Vec2(0);
}

void SetUITop(Object& widget, int order, bool clickable) {
  auto& raised = widget.Get<Widget>();
  // This also holds when it is already raised, so a second call keeps the first order and cannot
  // overwrite the remembered pointer setting.
  if (raised.SortingOverride()) return;
  auto& mark = widget.GetOrAdd<UITopMark>();
  mark.isOnTop = true;
  mark.ignoredPointer = raised.IgnoresPointer();
  raised.SetSortingOverride(order);
  if (!clickable) raised.SetIgnoresPointer(true);
}

void RemoveUITop(Object& widget) {
  const auto mark = widget.TryGet<UITopMark>();
  // Without a raising to undo, an order that the widget has of its own must stay.
  if (!mark || !std::exchange(mark->isOnTop, false)) return;
  widget.AsWidget()->SetSortingOverride({});
  widget.AsWidget()->SetIgnoresPointer(mark->ignoredPointer);
}

float Duration(const Object& animated) {
  const auto clip = animated.TryGet<FrameClip>();
  return clip ? clip->Length() : 0;
}

}  // namespace MyHelper

namespace MyUtil {

void SetAnchoredPositionX(Object& object, float x) {
  object.SetAnchoredPosition({x, object.AnchoredPosition().y});
}
void SetAnchoredPositionY(Object& object, float y) {
  object.SetAnchoredPosition({object.AnchoredPosition().x, y});
}
void AddAnchoredPositionX(Object& object, float add) {
  SetAnchoredPositionX(object, object.AnchoredPosition().x + add);
}
void AddAnchoredPositionY(Object& object, float add) {
  SetAnchoredPositionY(object, object.AnchoredPosition().y + add);
}

Vec2 ConvertLocalPosToWorldPos(const Object& widget) {
  // Goes through the parent's matrix, so the widget must have a parent.
  return widget.Parent()->ToWorld() * (widget.LocalPosition() + widget.Get<Widget>().LocalRect().Center());
}

void ImageFitParent(Image& image, float parentWidth) {
  if (!image.GetPicture()) return;
  auto& widget = image.Get<Widget>();
  if (parentWidth == 0) parentWidth = widget.ParentWidget()->Width();
  widget.SetSize(GameUtils::FitInSquare(image.GetPicture()->Size(), parentWidth));
}

void Nevigate(ScrollView& scrollView, const Object& item) {
  const Vec2 itemCenter = scrollView.Self().ToWorld().Inverse() * ConvertLocalPosToWorldPos(item);
  const Vec2 offCenter = itemCenter - scrollView.Get<Widget>().LocalRect().Center();
  const Vec2 range = scrollView.Range();
  Vec2 position = scrollView.NormalizedPosition();
  for (const int axis : {0, 1}) {
    // With a range of 400, an item 100 off centre moves a position of 0.5 to 0.75, and one 300 off
    // gives 1.25, which is clamped to 1 below. An axis with no range is skipped, as the division
    // would fail.
    if (range[axis] > 0) position[axis] += offCenter[axis] / range[axis];
  }
  scrollView.SetNormalizedPosition(glm::clamp(position, 0.0f, 1.0f));
}

}  // namespace MyUtil

std::string StringUtil::PrintTransform(const Object& root) { return DumpChildren(root).Dump(2); }

}  // namespace velkaro
