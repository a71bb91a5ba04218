#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace velkaro {

// Works out the sizes and places of widgets: first the widths, then the heights that go with them.
class WidgetLayout {
 public:
  // A widget that is inside none.
  static void ArrangeRoot(Widget& widget);
  // One that its parent's layout leaves out.
  static void ArrangeAlone(Widget& widget, const Widget& parent);

 private:
  using Members = std::vector<Widget*>;
  struct GridPlan {
    Vec2 cell;
    int columns;
    int rows;
  };

  static Members MembersOf(const Widget& widget);
  // With its margin.
  static float Wanted(Widget& widget, int axis, float outerWidth);
  static float NaturalWidth(const Widget& widget);
  static float NaturalHeight(const Widget& widget, float width);
  static float Granted(Widget& child, const Widget& parent, int axis, float room, float outerWidth);
  static float LineLength(const Widget& line, const Members& members, int axis,
                          const std::vector<float>& wanted);
  static std::vector<float> Share(const Widget& line, const Members& members, int axis, float room,
                                  std::vector<float> lengths);
  static std::vector<float> Widths(const Widget& widget, const Members& members, float room);
  static GridPlan PlanGrid(const Widget& grid, const Members& members, float room);

  static void Arrange(Widget& widget, Vec2 size);
  static void ArrangeLine(const Widget& line, const Members& members, const Rect& area);
  static void ArrangeGrid(const Widget& grid, const Members& members, const Rect& area);
  static void ArrangeFree(Widget& child, const Widget& parent, const Rect& area);
  static void Put(Widget& child, const Rect& room, Vec2 outerSize, Vec2 anchor);
  static Rect RectOf(const Widget& widget);
};

}  // namespace velkaro
