#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// What a widget shows, as far as it has a say in the widget's size.
class WidgetContent {
 public:
  virtual float NaturalWidth() const = 0;
  virtual float NaturalHeight(float width) const = 0;

 protected:
  ~WidgetContent() = default;
};

// How wide or how high a widget is: as its content needs, a number of pixels, or a share of the room there
// is.
struct Extent {
  enum class Kind { Fit, Fixed, Fill };

  Kind kind = Kind::Fit;
  // The pixels, or the weight of the share.
  float value = 0;
  float min = 0;
  float max = 1e6f;
};

enum class Layout { Free, Row, Column, Grid };

// The rectangle of an object on a canvas, and the layout of its children (see docs/templates.md). Lengths are
// pixels at 1920x1080, y is up, and the object's position is the pivot. The layout is brought up to date
// whenever a size or position is read, so there is no need to wait a frame.
class Widget : public Behaviour {
 public:
  Widget() = default;

  Vec2 Size() const;
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }
  // These fix the extent.
  void SetSize(Vec2 size);
  void SetWidth(float width);
  void SetHeight(float height);
  const Extent& WidthRule() const { return _extents[0]; }
  const Extent& HeightRule() const { return _extents[1]; }
  // Around the pivot.
  Rect LocalRect() const;
  // The upright box around it: screen pixels on the screen's canvas.
  Rect WorldRect() const;
  // Moves it so that the point of it at `fraction` ((0.5, 0) is the middle of its lower edge) lies on
  // `world`.
  void PlaceAt(Vec2 fraction, Vec2 world);
  // Moves it no further than is needed to lie on the screen.
  void KeepOnScreen(float margin = 0);

  // The point of the parent that the same point of the widget is aligned with; (0, 0) is the bottom left.
  Vec2 Anchor() const { return _anchor; }
  void SetAnchor(Vec2 anchor);
  // What it turns and scales about. Changing it does not move the rectangle.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  Layout GetLayout() const { return _layout; }
  // Between columns and between rows.
  Vec2 Gap() const { return _gap; }
  void SetGap(Vec2 gap);
  const Insets& Padding() const { return _padding; }
  void SetPadding(const Insets& padding);
  // How wide a row would be that holds `count` children `childWidth` wide, with its gaps and padding.
  float RowWidthFor(int count, float childWidth) const;
  // A floating child is placed by its anchor even in a row, and adds nothing to its parent's size.
  void SetFloating(bool floating);

  // All of these hold for everything in it too.
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = opacity; }
  bool IsGreyed() const { return _greyed; }
  void SetGreyed(bool greyed) { _greyed = greyed; }
  bool Clips() const { return _clips; }
  // Lets the pointer through.
  bool IgnoresPointer() const { return _ignoresPointer; }
  void SetIgnoresPointer(bool ignores) { _ignoresPointer = ignores; }
  // Draws it above everything with a lower order; the canvas itself is 0. It is then no longer clipped.
  std::optional<int> SortingOverride() const { return _sortingOverride; }
  void SetSortingOverride(std::optional<int> order) { _sortingOverride = order; }

  // Whether it stops the pointer: when it has a listener, or is told to.
  bool TakesHits() const;
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
  // The part of `WorldRect` that no clip above it cuts off.
  Rect VisibleRect() const;
  // With the opacity of all above it.
  float ShownOpacity() const;

  // For the engine.
  void InvalidateLayout();
  void EnsureLayout() const;
  Widget* ParentWidget() const;
  void SetContent(const WidgetContent* content);
  // Draws what is in it a little lower and darker, as a pressed button is.
  bool IsPressedIn() const { return _pressedIn; }
  void SetPressedIn(bool pressed) { _pressedIn = pressed; }
  // Lets the children be as large along an axis as they like.
  void SetScrolls(bool horizontally, bool vertically) {
    _scrolls = {horizontally, vertically};
    InvalidateLayout();
  }

 protected:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Behaviour> Clone() const override;
  void OnAttach() override;

 private:
  friend class WidgetLayout;

  Widget(const Widget&) = default;
  bool IsLaidOut() const;
  void Place(Vec2 position) { Self().SetLayoutPosition(position); }

  std::array<Extent, 2> _extents;
  Vec2 _anchor{0.5f};
  Vec2 _pivot{0.5f};
  Insets _margin;
  bool _hasOwnAnchor = false;
  bool _floating = false;

  Layout _layout = Layout::Free;
  Insets _padding;
  Vec2 _gap{0};
  // Where the children of a row, column or grid gather.
  Vec2 _gather{0, 1};
  Vec2 _cell{0};
  int _columns = 0;
  int _rows = 0;
  std::array<bool, 2> _scrolls{};

  float _opacity = 1;
  std::optional<int> _sortingOverride;
  bool _greyed = false;
  bool _clips = false;
  bool _blocksPointer = false;
  bool _ignoresPointer = false;
  bool _pressedIn = false;

  const WidgetContent* _content = nullptr;
  Vec2 _size{0};
  bool _layoutDirty = true;
  std::optional<float> _wantedWidth;
  // For the width in `x`, the height in `y`.
  std::optional<Vec2> _wantedHeight;
};

}  // namespace velkaro
