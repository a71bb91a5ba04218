/*
 * Holds a widget's settings and its cached size. Setters that affect the layout only mark it
 * dirty, here and upwards; reading a size or rectangle calls `EnsureLayout`, which has
 * `WidgetLayout` arrange what is dirty. Opacity, clipping and pointer settings stay out of this,
 * and are looked up through the parents when asked for.
 */
#include "engine/ui/widget.h"

#include <map>

#include "engine/app/screen.h"
#include "engine/scene/attributes.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget_layout.h"

namespace velkaro {
namespace {

// Reads "fit", "fill" or a number: "fill" has weight 1, "fill*2" weight 2, and "240" is 240
// pixels. The limits in `min` and `max` are left alone.
void ReadExtent(const Attributes& attributes, std::string_view name, std::string_view word, Extent& extent) {
  if (word == "fit") {
    extent.kind = Extent::Kind::Fit;
  } else if (word.starts_with("fill")) {
    extent.kind = Extent::Kind::Fill;
    extent.value = word.starts_with("fill*") ? attributes.Number(name, word.substr(5)) : 1;
    if (extent.value <= 0) attributes.Fail(name, "needs a share above 0");
  } else {
    extent.kind = Extent::Kind::Fixed;
    extent.value = attributes.Number(name, word);
  }
}

// "size", "width" and "height" may all be given, by the kit and by its user: the last one holds.
void ReadExtents(const Attributes& attributes, std::array<Extent, 2>& extents) {
  for (const Attributes::Entry& entry : attributes.Entries()) {
    const bool isSize = entry.name == "size";
    std::vector<std::string> words;
    if (!(isSize || entry.name == "width" || entry.name == "height") || !attributes.Read(entry.name, words) ||
        words.empty())
      continue;
    // The first word is for the width and the last for the height, so a single word in "size"
    // serves for both.
    if (entry.name != "height") ReadExtent(attributes, entry.name, words.front(), extents[0]);
    if (entry.name != "width") ReadExtent(attributes, entry.name, words.back(), extents[1]);
  }
  attributes.Read("min-width", extents[0].min);
  attributes.Read("max-width", extents[0].max);
  attributes.Read("min-height", extents[1].min);
  attributes.Read("max-height", extents[1].max);
}

bool ReadPoint(const Attributes& attributes, std::string_view name, Vec2& point) {
  static const std::map<std::string, Vec2> kNamed{
      {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
      {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
      {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
  // Tries the names first, then reads numbers. The result tells whether the attribute was given,
  // which is how `Configure` learns that a widget has an anchor of its own.
  const auto named = kNamed.find(attributes.Get<std::string>(name));
  if (named == kNamed.end()) return attributes.Read(name, point);
  point = named->second;
  return true;
}

}  // namespace

Vec2 Widget::Size() const {
  EnsureLayout();
  return _size;
}

void Widget::SetSize(Vec2 size) {
  SetWidth(size.x);
  SetHeight(size.y);
}

void Widget::SetWidth(float width) {
  // Replaces the whole extent, so earlier limits go as well. A negative width becomes 0.
  _extents[0] = {Extent::Kind::Fixed, width > 0 ? width : 0};
  InvalidateLayout();
}

void Widget::SetHeight(float height) {
  _extents[1] = {Extent::Kind::Fixed, height > 0 ? height : 0};
  InvalidateLayout();
}

Rect Widget::LocalRect() const {
  const Vec2 size = Size();
  // With the pivot at (0.5, 0.5), a size of 100 by 40 runs from (-50, -20) to (50, 20).
  return {-_pivot * size, (1.0f - _pivot) * size};
}

Rect Widget::WorldRect() const { return Self().ToWorld().Bounds(LocalRect()); }

void Widget::PlaceAt(Vec2 fraction, Vec2 world) {
  // Moves by the distance from where the point lies now to `world`, so turning and scale are left
  // as they are.
  Self().SetPosition(Self().Position() + world - Self().ToWorld() * LocalRect().At(fraction));
}

void Widget::KeepOnScreen(float margin) {
  const Rect rect = WorldRect();
  // The margin is in canvas pixels and the rectangles in screen pixels, hence the scale.
  const Rect screen = Rect{Vec2(0), Screen().Size()}.Grown(-margin * Screen().CanvasScale());
  Self().SetPosition(Self().Position() + glm::max(screen.min - rect.min, 0.0f) +
                     glm::min(screen.max - rect.max, 0.0f));
}

void Widget::SetAnchor(Vec2 anchor) {
  _anchor = anchor;
  // Tells a chosen anchor from the default one: without it, a line uses its `_gather`, and
  // scrolled content starts at the top left.
  _hasOwnAnchor = true;
  InvalidateLayout();
}

void Widget::SetPivot(Vec2 pivot) {
  // The position is that of the pivot, so it must be laid out anew for the rectangle to stay in
  // place.
  if (std::exchange(_pivot, pivot) != pivot) InvalidateLayout();
}

void Widget::SetGap(Vec2 gap) {
  _gap = gap;
  InvalidateLayout();
}

void Widget::SetPadding(const Insets& padding) {
  _padding = padding;
  InvalidateLayout();
}

float Widget::RowWidthFor(int count, float childWidth) const {
  const auto children = static_cast<float>(std::max(count, 0));
  // Three children of 100 with a gap of 10 need 320 plus the padding. No children need the padding
  // alone.
  return childWidth * children + _gap.x * std::max(children - 1, 0.0f) + _padding.Total().x;
}

void Widget::SetFloating(bool floating) {
  _floating = floating;
  InvalidateLayout();
}

bool Widget::TakesHits() const { return _blocksPointer || ListensToPointer(Self()); }

Rect Widget::VisibleRect() const {
  Rect rect = WorldRect();
  // Stops at a widget with its own sorting order, because the clips above that no longer apply to
  // it.
  for (const Widget* inner = this; !inner->_sortingOverride && inner->ParentWidget();) {
    inner = inner->ParentWidget();
    if (inner->_clips) rect = rect.Intersection(inner->WorldRect());
  }
  return rect;
}

float Widget::ShownOpacity() const {
  return ParentWidget() ? _opacity * ParentWidget()->ShownOpacity() : _opacity;
}

void Widget::InvalidateLayout() {
  // A parent's size may depend on this one, so the marks and the dropped caches go upwards. The
  // climb ends after a hidden or doomed widget, which its parent's layout leaves out.
  for (Widget* widget = this; widget; widget = widget->ParentWidget()) {
    widget->_layoutDirty = true;
    widget->_wantedWidth.reset();
    widget->_wantedHeight.reset();
    if (!widget->IsLaidOut()) return;
  }
}

void Widget::EnsureLayout() const {
  // The layout is a cache of what the settings imply.
  auto& self = const_cast<Widget&>(*this);
  const Widget* parent = ParentWidget();
  // Arranging the parent usually arranges this one too and clears the mark. It remains on one that
  // the parent left out, such as a hidden one, which is then arranged alone.
  if (parent) parent->EnsureLayout();
  if (!_layoutDirty) return;
  if (parent) {
    WidgetLayout::ArrangeAlone(self, *parent);
  } else {
    WidgetLayout::ArrangeRoot(self);
  }
}

Widget* Widget::ParentWidget() const { return Self()._parent ? Self()._parent->_widget : nullptr; }

void Widget::SetContent(const WidgetContent* content) {
  _content = content;
  InvalidateLayout();
}

void Widget::Configure(const Attributes& attributes) {
  ReadExtents(attributes, _extents);
  _hasOwnAnchor = ReadPoint(attributes, "anchor", _anchor);
  ReadPoint(attributes, "pivot", _pivot);
  attributes.Read("margin", _margin);
  attributes.Read("float", _floating);

  attributes.Read(
      "layout", _layout,
      {{"free", Layout::Free}, {"row", Layout::Row}, {"column", Layout::Column}, {"grid", Layout::Grid}});
  // Set before "gather" is read, so that the attribute can still replace it.
  if (_layout == Layout::Row) _gather = {0, 0.5f};
  ReadPoint(attributes, "gather", _gather);
  attributes.Read("padding", _padding);
  attributes.Read("gap", _gap);
  attributes.Read("cell", _cell);
  attributes.Read("columns", _columns);
  attributes.Read("rows", _rows);

  attributes.Read("opacity", _opacity);
  attributes.Read("greyed", _greyed);
  attributes.Read("clip", _clips);
  attributes.Read("blocks", _blocksPointer);
  attributes.Read("pointer", _ignoresPointer, {{"ignore", true}, {"take", false}});
  if (int order; attributes.Read("sort", order)) _sortingOverride = order;
}

std::unique_ptr<Behaviour> Widget::Clone() const {
  // The copy constructor is private, so `std::make_unique` could not call it.
  std::unique_ptr<Widget> copy(new Widget(*this));
  // The pointer is not owned and refers to what the original shows; the copy needs its own through
  // `SetContent`.
  copy->_content = nullptr;
  copy->_pressedIn = false;
  return copy;
}

void Widget::OnAttach() {
  Self()._widget = this;
  InvalidateLayout();
}

bool Widget::IsLaidOut() const { return Self()._active && !Self()._doomed; }

}  // namespace velkaro
