#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/render/drawable.h"
#include "engine/ui/pointer.h"

namespace velkaro {

class Widget;

// A window on a larger child, moved by dragging or the wheel, in real time. A thin bar shows where it stands,
// unless it is told not to (a roll that moves by itself).
//
// Attributes: scroll (vertical, horizontal, both), content (a path; by default the first child), elastic,
// bar.
class ScrollView : public Drawable, public DragListener, public WheelListener {
 public:
  Widget& Content() const;
  bool IsHorizontal() const { return _horizontal; }
  bool IsVertical() const { return _vertical; }
  // How much larger the content is than the window; never negative.
  Vec2 Range() const;

  // (0, 1) shows the content's top left and (1, 0) its bottom right. An axis with no range reads as the
  // start.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void ScrollToStart() { SetNormalizedPosition({0, 1}); }
  // Scrolls no further than is needed to show something in it.
  void Reveal(const Widget& widget);

  // Whether a drag can pull it past its ends.
  void SetElastic(bool elastic) { _elastic = elastic; }
  void SetWheelStep(float pixels) { _wheelStep = pixels; }

  Signal<> OnScrolled;

  void Draw(Painter& painter) const override;

 private:
  void Configure(const Attributes& attributes) override;
  void OnAttach() override;
  void OnCreate() override;
  void OnDisable() override;
  void OnAfterAnimation() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(Vec2 notches) override;

  // Pixels from the top left, rightwards and downwards.
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Vec2 Clamped(Vec2 offset) const { return glm::clamp(offset, Vec2(0), Range()); }

  std::string _contentPath;
  Vec2 _velocity{0};
  Vec2 _draggedTo{0};
  Vec2 _lastOffset{0};
  float _wheelStep = 96;
  bool _horizontal = false;
  bool _vertical = true;
  bool _elastic = true;
  bool _showsBar = true;
  bool _dragging = false;
};

}  // namespace velkaro
