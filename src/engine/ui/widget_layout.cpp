/*
 * Works in two directions: wanted sizes are gathered from the children upwards, and rectangles are
 * handed from the parent downwards. `Arrange` stores a widget's size and places its children by
 * its layout; `Put` places one child and calls `Arrange` for it in turn. Widths are settled before
 * heights, as a height may depend on the width. Lengths passed between these methods include a
 * child's margin, while `_size` does not. Wanted sizes stay cached in the widgets until
 * `InvalidateLayout` drops them.
 */
#include "engine/ui/widget_layout.h"

#include <algorithm>
#include <numeric>

#include "engine/core/numbers.h"

namespace velkaro {
namespace {

constexpr int kX = 0;
constexpr int kY = 1;
constexpr float kBoundless = 1e6f;

float Limited(float length, const Extent& extent) {
  // When the limits contradict each other, the minimum wins.
  return std::max(extent.min, std::min(length, extent.max));
}
float Sum(const std::vector<float>& lengths) { return std::accumulate(lengths.begin(), lengths.end(), 0.0f); }
float Largest(const std::vector<float>& lengths) { return lengths.empty() ? 0 : std::ranges::max(lengths); }
float Gaps(float gap, size_t count) { return count > 1 ? gap * static_cast<float>(count - 1) : 0; }

Rect Aligned(const Rect& room, Vec2 size, Vec2 anchor) {
  // A length of 40 in a room of 100 starts at 30 for an anchor of 0.5. One that is too long sticks
  // out on the side away from the anchor: 140 at anchor 1 starts at -40.
  const Vec2 corner = room.min + (room.Size() - size) * anchor;
  return {corner, corner + size};
}

}  // namespace

void WidgetLayout::ArrangeRoot(Widget& widget) {
  const float width = Wanted(widget, kX, 0);
  widget.Place(Vec2(0));
  // A root has no room to fill, so it becomes as large as it wants. The margin is in both wanted
  // lengths and comes off here.
  Arrange(widget, Vec2(width, Wanted(widget, kY, width)) - widget._margin.Total());
}

void WidgetLayout::ArrangeAlone(Widget& widget, const Widget& parent) {
  ArrangeFree(widget, parent, widget._floating ? RectOf(parent) : Inside(RectOf(parent), parent._padding));
}

WidgetLayout::Members WidgetLayout::MembersOf(const Widget& widget) {
  Members members;
  // Hidden, doomed and floating children are no members, so they take up neither room nor a gap.
  for (const auto& child : widget.Self().OwnedChildren()) {
    if (child->AsWidget() && child->AsWidget()->IsLaidOut() && !child->AsWidget()->_floating)
      members.push_back(child->AsWidget());
  }
  return members;
}

float WidgetLayout::Wanted(Widget& widget, int axis, float outerWidth) {
  const Extent& extent = widget._extents[static_cast<size_t>(axis)];
  const Vec2 margin = widget._margin.Total();
  // A fixed length is taken as it is, without the limits.
  if (extent.kind == Extent::Kind::Fixed) return extent.value + margin[axis];
  if (axis == kX) {
    if (!widget._wantedWidth) widget._wantedWidth = NaturalWidth(widget);
    return Limited(*widget._wantedWidth, extent) + margin.x;
  }
  const float width = outerWidth - margin.x;
  // One height is kept together with the width it was worked out for; asking with another width
  // works it out again.
  if (!widget._wantedHeight || widget._wantedHeight->x != width)
    widget._wantedHeight = {width, NaturalHeight(widget, width)};
  return Limited(widget._wantedHeight->y, extent) + margin.y;
}

float WidgetLayout::NaturalWidth(const Widget& widget) {
  const Members members = MembersOf(widget);
  std::vector<float> widths;
  for (Widget* member : members) widths.push_back(Wanted(*member, kX, 0));

  float width = Largest(widths);
  if (widget._layout == Layout::Row) width = LineLength(widget, members, kX, widths);
  if (widget._layout == Layout::Grid) {
    // With boundless room the grid puts its children in one row, unless its columns or rows are
    // given.
    const GridPlan plan = PlanGrid(widget, members, kBoundless);
    width = plan.cell.x * static_cast<float>(plan.columns) +
            Gaps(widget._gap.x, static_cast<size_t>(plan.columns));
  }
  // Padding counts for the children only; the content's own width is compared with the sum.
  return std::max(width + widget._padding.Total().x, widget._content ? widget._content->NaturalWidth() : 0);
}

float WidgetLayout::NaturalHeight(const Widget& widget, float width) {
  const Members members = MembersOf(widget);
  const float room = width - widget._padding.Total().x;
  float height = 0;
  if (widget._layout == Layout::Grid) {
    const GridPlan plan = PlanGrid(widget, members, room);
    height =
        plan.cell.y * static_cast<float>(plan.rows) + Gaps(widget._gap.y, static_cast<size_t>(plan.rows));
  } else {
    std::vector<float> lengths = Widths(widget, members, room);
    // Each entry starts as the member's width, which its height needs, and is then replaced by
    // that height.
    for (size_t i = 0; i < members.size(); ++i) lengths[i] = Wanted(*members[i], kY, lengths[i]);
    height = widget._layout == Layout::Column ? LineLength(widget, members, kY, lengths) : Largest(lengths);
  }
  return std::max(height + widget._padding.Total().y,
                  widget._content ? widget._content->NaturalHeight(width) : 0);
}

// What a child gets along an axis on which it has the room to itself.
float WidgetLayout::Granted(Widget& child, const Widget& parent, int axis, float room, float outerWidth) {
  const Extent& extent = child._extents[static_cast<size_t>(axis)];
  const float margin = child._margin.Total()[axis];
  const bool scrolls = parent._scrolls[static_cast<size_t>(axis)] && !child._floating;
  const bool inSizedCell = parent._layout == Layout::Grid && parent._cell[axis] > 0 && !child._floating;
  if (extent.kind == Extent::Kind::Fill || (extent.kind == Extent::Kind::Fit && inSizedCell)) {
    // Takes the room within its limits. Where the parent scrolls, it may outgrow the room to reach
    // what it wants.
    return std::max(Limited(room - margin, extent) + margin, scrolls ? Wanted(child, axis, outerWidth) : 0);
  }
  const float wanted = Wanted(child, axis, outerWidth);
  // A fitting child of 300 in a room of 200 gets 200, or 250 if that is its minimum and it has no
  // margin. Scrolled and floating ones keep what they want, and so does one whose room is 0 or
  // less.
  const bool givesWay = extent.kind == Extent::Kind::Fit && !scrolls && !child._floating && room > 0;
  return givesWay ? std::max(extent.min + margin, std::min(wanted, room)) : wanted;
}

// Long enough for the share of each filling child to be what it wants.
float WidgetLayout::LineLength(const Widget& line, const Members& members, int axis,
                               const std::vector<float>& wanted) {
  float length = Gaps(line._gap[axis], members.size());
  float weights = 0;
  float share = 0;
  for (size_t i = 0; i < members.size(); ++i) {
    const Extent& extent = members[i]->_extents[static_cast<size_t>(axis)];
    if (extent.kind != Extent::Kind::Fill || wanted[i] == 0) {
      length += wanted[i];
    } else {
      weights += extent.value;
      // The neediest child sets the share: weight 1 wanting 50 and weight 3 wanting 90 give a
      // share of 50, so a length of 200, split into 50 and 150.
      share = std::max(share, wanted[i] / extent.value);
    }
  }
  return length + share * weights;
}

std::vector<float> WidgetLayout::Share(const Widget& line, const Members& members, int axis, float room,
                                       std::vector<float> lengths) {
  room -= Gaps(line._gap[axis], members.size());
  // `deal` runs many times and overwrites `lengths`, so it must start from the untouched wishes
  // each time. Fixed children are in neither branch and keep theirs.
  const std::vector<float> wanted = lengths;
  // One level decides all: filling children are that long for each unit of weight, and fitting ones no longer
  // than the cap.
  const auto deal = [&](float level, float cap) {
    for (size_t i = 0; i < members.size(); ++i) {
      const Extent& extent = members[i]->_extents[static_cast<size_t>(axis)];
      const float margin = members[i]->_margin.Total()[axis];
      if (extent.kind == Extent::Kind::Fill)
        lengths[i] = Limited(level * extent.value - margin, extent) + margin;
      if (extent.kind == Extent::Kind::Fit)
        lengths[i] = std::min(wanted[i], std::max(cap, extent.min + margin));
    }
    return Sum(lengths);
  };
  // Halves the interval 24 times, which works because the total never shrinks as the level rises.
  // Starting at 16 times the room lets even a lone child of weight 1/16 fill it.
  const auto highestThatFits = [room](const auto& total) {
    float low = 0;
    float high = std::max(room, 0.0f) * 16;
    for (int step = 0; step < 24; ++step)
      (total((low + high) / 2) <= room + 0.001f ? low : high) = (low + high) / 2;
    return low;
  };

  const bool fills = std::ranges::any_of(members, [&](const Widget* member) {
    return member->_extents[static_cast<size_t>(axis)].kind == Extent::Kind::Fill;
  });
  // At level 0 the filling children are at their minimum. If that is still too long, the fitting
  // ones are cut to a common cap: 300 and 100 in a room of 260 become 160 and 100. A line that
  // clips lets them run over instead.
  if (deal(0, kBoundless) > room + 0.01f && !line._clips) {
    // The search leaves `lengths` at the last level it tried, so the level it found is dealt once
    // more.
    deal(0, highestThatFits([&](float cap) { return deal(0, cap); }));
  } else if (fills) {
    deal(highestThatFits([&](float level) { return deal(level, kBoundless); }), kBoundless);
  }
  return lengths;
}

std::vector<float> WidgetLayout::Widths(const Widget& widget, const Members& members, float room) {
  const bool isRow = widget._layout == Layout::Row;
  std::vector<float> widths;
  for (Widget* member : members)
    widths.push_back(isRow ? Wanted(*member, kX, 0) : Granted(*member, widget, kX, room, 0));
  return isRow ? Share(widget, members, kX, room, widths) : widths;
}

WidgetLayout::GridPlan WidgetLayout::PlanGrid(const Widget& grid, const Members& members, float room) {
  const int count = static_cast<int>(members.size());
  GridPlan plan{grid._cell, grid._columns, grid._rows};
  for (Widget* member : members) {
    if (grid._cell.x <= 0) plan.cell.x = std::max(plan.cell.x, Wanted(*member, kX, 0));
  }
  if (plan.rows > 0) {
    // Rounds up: 7 children in 3 rows need 3 columns.
    plan.columns = (count + plan.rows - 1) / plan.rows;
  } else {
    // The added gap makes up for the last cell having none: cells of 100 with a gap of 10 fit
    // three times into 320, as 330 / 110. The small extra keeps rounding from losing a column.
    const int fitting = FloorToInt((room + grid._gap.x + 0.01f) / std::max(1.0f, plan.cell.x + grid._gap.x));
    if (plan.columns <= 0) plan.columns = std::max(1, std::min(fitting, count));
    plan.rows = (count + plan.columns - 1) / plan.columns;
  }
  // With a given number of columns, children that fill share the width.
  if (grid._columns > 0 && grid._cell.x <= 0 && room < kBoundless && count > 0) {
    const float share =
        (room - Gaps(grid._gap.x, static_cast<size_t>(plan.columns))) / static_cast<float>(plan.columns);
    // Also narrows cells that would not fit. The first child alone decides whether the cells widen
    // to their share.
    if (share < plan.cell.x || members.front()->_extents[kX].kind == Extent::Kind::Fill) plan.cell.x = share;
  }
  // Needs the final cell width, since a child's height is asked for the width it gets in the cell.
  // The tallest one sets the height for the whole grid.
  for (Widget* member : members) {
    if (grid._cell.y <= 0)
      plan.cell.y = std::max(plan.cell.y, Wanted(*member, kY, Granted(*member, grid, kX, plan.cell.x, 0)));
  }
  return plan;
}

void WidgetLayout::Arrange(Widget& widget, Vec2 size) {
  // Nothing inside has changed, for a change there would have marked this one too. Its own
  // position has been set by the caller.
  if (!widget._layoutDirty && widget._size == size) return;
  widget._layoutDirty = false;
  // Must be stored before the children are placed, as `RectOf` reads it.
  widget._size = size;

  const Members members = MembersOf(widget);
  const Rect area = Inside(RectOf(widget), widget._padding);
  if (widget._layout == Layout::Free) {
    for (Widget* member : members) ArrangeFree(*member, widget, area);
  } else if (widget._layout == Layout::Grid) {
    ArrangeGrid(widget, members, area);
  } else {
    ArrangeLine(widget, members, area);
  }

  for (const auto& object : widget.Self().OwnedChildren()) {
    Widget* child = object->AsWidget();
    if (child && !child->IsLaidOut()) {
      // A hidden one waits until it is shown or asked; a doomed one stays where it is.
      child->_layoutDirty |= !object->IsActiveSelf();
    } else if (child && child->_floating) {
      ArrangeAlone(*child, widget);
    }
  }
}

void WidgetLayout::ArrangeLine(const Widget& line, const Members& members, const Rect& area) {
  const bool isRow = line._layout == Layout::Row;
  const std::vector<float> widths = Widths(line, members, area.Width());
  std::vector<float> heights;
  for (size_t i = 0; i < members.size(); ++i) {
    // Across a row each child has the height to itself; down a column the wishes are collected
    // first and then shared.
    heights.push_back(isRow ? Granted(*members[i], line, kY, area.Height(), widths[i])
                            : Wanted(*members[i], kY, widths[i]));
  }
  if (!isRow) heights = Share(line, members, kY, area.Height(), heights);

  // Across the line the block takes the whole area, so `_gather` shifts it only along the line
  // here.
  const Vec2 total = isRow ? Vec2(Sum(widths) + Gaps(line._gap.x, members.size()), area.Height())
                           : Vec2(area.Width(), Sum(heights) + Gaps(line._gap.y, members.size()));
  Rect rest = Aligned(area, total, line._gather);
  for (size_t i = 0; i < members.size(); ++i) {
    Rect room = rest;
    if (isRow) {
      room.max.x = room.min.x + widths[i];
      rest.min.x = room.max.x + line._gap.x;
    } else {
      // y points up, so a column is filled from the top down.
      room.min.y = room.max.y - heights[i];
      rest.max.y = room.min.y - line._gap.y;
    }
    // The room is exactly as long as the child along the line, so the anchor matters only across
    // it.
    Put(*members[i], room, {widths[i], heights[i]},
        members[i]->_hasOwnAnchor ? members[i]->_anchor : line._gather);
  }
}

void WidgetLayout::ArrangeGrid(const Widget& grid, const Members& members, const Rect& area) {
  const GridPlan plan = PlanGrid(grid, members, area.Width());
  const Vec2 pitch = plan.cell + grid._gap;
  // The pitch counts a gap after each cell, so one is taken off: three columns of 100 with a gap
  // of 10 make 320.
  const Rect block = Aligned(area, pitch * Vec2(plan.columns, plan.rows) - grid._gap, grid._gather);
  for (int i = 0; i < static_cast<int>(members.size()); ++i) {
    // Given rows are filled column by column, otherwise row by row: child 5, counted from 0, lands
    // in column 1, row 2 of three rows, but in column 2, row 1 of three columns.
    const Vec2 place =
        grid._rows > 0 ? Vec2(i / plan.rows, i % plan.rows) : Vec2(i % plan.columns, i / plan.columns);
    const Vec2 corner{block.min.x + place.x * pitch.x, block.max.y - place.y * pitch.y - plan.cell.y};
    ArrangeFree(*members[static_cast<size_t>(i)], grid, {corner, corner + plan.cell});
  }
}

void WidgetLayout::ArrangeFree(Widget& child, const Widget& parent, const Rect& area) {
  const float width = Granted(child, parent, kX, area.Width(), 0);
  const Vec2 size{width, Granted(child, parent, kY, area.Height(), width)};
  // Content that fits and has an anchor of its own keeps it even in a scrolling parent.
  Vec2 anchor = child._anchor;
  // What scrolls begins at the top left.
  if (parent._scrolls[kX] && !child._floating && (size.x > area.Width() || !child._hasOwnAnchor))
    anchor.x = 0;
  if (parent._scrolls[kY] && !child._floating && (size.y > area.Height() || !child._hasOwnAnchor))
    anchor.y = 1;
  Put(child, area, size, anchor);
}

void WidgetLayout::Put(Widget& child, const Rect& room, Vec2 outerSize, Vec2 anchor) {
  // A margin larger than the room leaves a size of 0, not a negative one.
  const Vec2 size = glm::max(outerSize - child._margin.Total(), 0.0f);
  // The position is that of the pivot, measured from the parent's pivot, where `RectOf` has its
  // origin.
  child.Place(Inside(Aligned(room, outerSize, anchor), child._margin).min + size * child._pivot);
  Arrange(child, size);
}

Rect WidgetLayout::RectOf(const Widget& widget) {
  // Reads `_size` directly; `LocalRect` would ask for the layout while it is still being made.
  return {-widget._pivot * widget._size, (1.0f - widget._pivot) * widget._size};
}

}  // namespace velkaro
