/*
 * Scrolls by moving the content: the offset is not stored but read from and written to the
 * content's anchored position, with x turned round. A drag moves it with the pointer, while the
 * step after animation measures the speed; once the drag ends, that same step lets the speed run
 * out and draws a pull past the end back. The wheel, `Reveal` and the normalized position set a
 * clamped offset at once and stop a fling. Whichever of them moved it, `OnScrolled` is raised from
 * that one step.
 */
#include "engine/ui/scroll_view.h"

#include "engine/render/painter.h"
#include "engine/scene/attributes.h"
#include "engine/scene/kit.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

// Offsets run rightwards and downwards, so they move the content left and up.
constexpr Vec2 kContentDirection{-1, 1};
// What is left of a fling, and of a pull past the end, after a second.
constexpr float kFlingDecay = 0.03f;
constexpr float kPullDecay = 1e-6f;
constexpr float kPullGive = 0.35f;
constexpr float kSlowestFling = 20;
constexpr float kBarThickness = 6;

}  // namespace

Widget& ScrollView::Content() const {
  return _contentPath.empty() ? Self().ChildAt(0).Get<Widget>() : Get<Widget>(_contentPath);
}

Vec2 ScrollView::Range() const {
  const Widget& view = *Self().AsWidget();
  const Vec2 excess = Content().Size() - (view.Size() - view.Padding().Total());
  // Half a pixel of excess counts as none, so rounding in the layout does not make a view
  // scrollable. An axis with range 0 is held at 0 by `Clamped`.
  return {_horizontal && excess.x > 0.5f ? excess.x : 0, _vertical && excess.y > 0.5f ? excess.y : 0};
}

Vec2 ScrollView::NormalizedPosition() const {
  // Without a range the clamped offset is 0 too, and the floor turns 0/0 into 0, which reads as
  // the start.
  const Vec2 fraction = Clamped(Offset()) / glm::max(Range(), 1e-3f);
  return {fraction.x, 1 - fraction.y};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  _velocity = Vec2(0);
  SetOffset(Clamped(Vec2(position.x, 1 - position.y) * Range()));
}

void ScrollView::Reveal(const Widget& widget) {
  // The content shows within the view's padding, as far as it scrolls.
  const Widget& self = *Self().AsWidget();
  const Rect view = Inside(self.LocalRect(), self.Padding());
  const Rect rect = Self().ToWorld().Inverse().Bounds(widget.WorldRect());
  _velocity = Vec2(0);
  // A widget that reaches 30 below the view gives +30 in y: the content goes up by 30 and so the
  // offset grows by 30. One that is in view gives 0.
  SetOffset(Clamped(Offset() + (glm::max(view.min - rect.min, 0.0f) + glm::min(view.max - rect.max, 0.0f)) *
                                   kContentDirection));
}

void ScrollView::Draw(Painter& painter) const {
  if (!_showsBar) return;
  const Rect view = Self().AsWidget()->LocalRect();
  const Vec2 range = Range();
  for (const int axis : {0, 1}) {
    if (range[axis] == 0) continue;
    const Rect track = axis == 0 ? Rect{view.min, {view.max.x, view.min.y + kBarThickness}}
                                 : Rect{{view.max.x - kBarThickness, view.min.y}, view.max};
    const float length = view.Size()[axis];
    // A view of 400 on content of 800 gets a thumb of 200; on very long content it stays at 48,
    // long enough to see.
    const float thumbLength = std::max(length * length / (length + range[axis]), 8 * kBarThickness);
    Rect thumb = track;
    thumb.min[axis] += (length - thumbLength) * NormalizedPosition()[axis];
    thumb.max[axis] = thumb.min[axis] + thumbLength;
    painter.FillRect(Self().ToWorld(), track, {.color = Theme().GetColor("well").WithAlpha(Alpha() * 0.6f)});
    painter.FillRect(Self().ToWorld(), thumb, {.color = Theme().GetColor("muted").WithAlpha(Alpha() * 0.7f)});
  }
}

void ScrollView::Configure(const Attributes& attributes) {
  Drawable::Configure(attributes);
  std::pair axes{false, true};
  attributes.Read("scroll", axes,
                  {{"horizontal", {true, false}}, {"vertical", {false, true}}, {"both", {true, true}}});
  std::tie(_horizontal, _vertical) = axes;
  attributes.Read("content", _contentPath);
  attributes.Read("elastic", _elastic);
  attributes.Read("bar", _showsBar);
}

void ScrollView::OnAttach() { Self().GetOrAdd<Widget>(); }

// The rule goes to the content's parent, which need not be this view when `content` is a path.
void ScrollView::OnCreate() { Content().ParentWidget()->SetScrolls(_horizontal, _vertical); }

void ScrollView::OnDisable() {
  _dragging = false;
  _velocity = Vec2(0);
}

void ScrollView::OnAfterAnimation() {
  const float delta = Time().RealDelta();
  if (delta <= 0) return;
  if (_dragging) {
    // Blends in two fifths of the newest speed, so that one uneven frame does not decide the
    // fling.
    _velocity = Lerp(_velocity, (Offset() - _lastOffset) / delta, 0.4f);
  } else {
    // The power of `delta` makes the decay independent of the frame rate: 1000 pixels a second are
    // down to 30 after one second.
    _velocity *= Length(_velocity) < kSlowestFling ? 0 : std::pow(kFlingDecay, delta);
    const Vec2 flung = Offset() + _velocity * delta;
    const Vec2 beyond = (flung - Clamped(flung)) * std::pow(kPullDecay, delta);
    if (beyond != Vec2(0)) _velocity *= std::pow(kPullDecay, 2 * delta);
    // The rest of a pull is dropped below half a pixel, or at once when not elastic; otherwise it
    // would shrink without ever ending.
    SetOffset(Clamped(flung) + (_elastic && Length(beyond) > 0.5f ? beyond : Vec2(0)));
  }
  // Must come last, since the drag speed above needs the offset of the step before. Several moves
  // between two steps raise one signal.
  if (std::exchange(_lastOffset, Offset()) != Offset()) OnScrolled.Raise();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  // Where the pointer alone would have the content. It is kept apart from the offset, as the
  // resistance below would otherwise be applied again to its own result.
  _draggedTo = Offset();
  _velocity = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  // Is 0 on an axis without range, so a drag cannot pull that one even when elastic.
  const Vec2 movable = glm::sign(Range());
  _draggedTo += Self().ToWorld().Inverse().Direction(event.delta) * kContentDirection * movable;
  // Past the end only the excess is damped: 100 pixels too far show as 35, or as 0 when not
  // elastic.
  SetOffset(Lerp(Clamped(_draggedTo), _draggedTo, _elastic ? kPullGive : 0));
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnWheel(Vec2 notches) {
  // A view that scrolls only sideways takes the upright wheel as well: a `notches.y` of -1 moves
  // it one step to the right.
  const Vec2 step = _vertical ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
  _velocity = Vec2(0);
  SetOffset(Clamped(Offset() + step * _wheelStep));
}

Vec2 ScrollView::Offset() const { return Content().Self().AnchoredPosition() * kContentDirection; }
void ScrollView::SetOffset(Vec2 offset) { Content().Self().SetAnchoredPosition(offset * kContentDirection); }

}  // namespace velkaro
