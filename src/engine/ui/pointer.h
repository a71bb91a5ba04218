#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/object.h"

namespace velkaro {

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  // Since the last event.
  Vec2 delta{0};
  Vec2 pressPosition{0};
  // The topmost object under the pointer.
  Ref<Object> hit;
  bool dragging = false;
  // A click made by code, with no press before it.
  bool synthetic = false;
};

// A behaviour hears the pointer by deriving from these. A widget with one of them takes hits, and so does a
// world object with one and a collider. Presses, drags and the wheel each go to the nearest listening object
// at or above the hit; enter and exit go to all of them.
class PressListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when a drag of something further up takes the press away.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the object that was pressed.
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressListener() = default;
};

class HoverListener {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}

 protected:
  ~HoverListener() = default;
};

class DragListener {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

class WheelListener {
 public:
  virtual void OnWheel(Vec2 notches) = 0;

 protected:
  ~WheelListener() = default;
};

bool ListensToPointer(const Object& object);

// Turns the mouse, a finger or the virtual mouse into events for the objects under it.
class PointerSystem {
 public:
  Vec2 Position() const { return _position; }
  // What takes hits at a screen point, nearest first: the screen's canvas, canvases in the world, colliders.
  std::vector<Ref<Object>> HitsAt(Vec2 point) const;
  // The object that a press at this point would go to.
  Ref<Object> PressTargetAt(Vec2 point) const;
  // Clicks the nearest listening object at or above this one, with no press and no hit test.
  void Click(Object& object);

  // Before the listeners hear of a press; gives the hit, which may be empty.
  Signal<Ref<Object>> OnAnyPress;
  // Likewise for a release; gives the screen point.
  Signal<Vec2> OnAnyRelease;

  // For the input system.
  void Move(Vec2 position);
  void Press();
  void Release();
  void Wheel(Vec2 notches);
  // A finger was lifted: nothing is under the pointer until it moves again.
  void Leave();
  // Things move under a pointer that rests.
  void UpdateHover();

 private:
  PointerEvent EventHere(Vec2 delta = Vec2(0)) const;
  void Drag(Vec2 delta);

  Vec2 _position{0};
  Vec2 _pressPosition{0};
  Ref<Object> _pressed;
  Ref<Object> _dragged;
  std::vector<Ref<Object>> _hovered;
  bool _present = false;
  bool _down = false;
  bool _dragging = false;
};

PointerSystem& Pointer();

}  // namespace velkaro
