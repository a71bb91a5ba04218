/*
 * Finds what lies under a screen point and turns moves, presses, releases and wheel notches into
 * calls on the listeners there. Press and Release act at the point last given to Move, so Move has
 * to come first. Press fixes `_pressed` and `_dragged`, and the drags and the release go to those
 * wherever the pointer is by then. Hits are looked up anew for each event, because listeners may
 * move, hide or destroy objects. Hovering is worked out by comparing the objects under the pointer
 * with those in `_hovered`.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

// At the reference size.
constexpr float kDragThreshold = 12;
// How far out from its middle towards its edge a point lies inside a shape, beyond which it only grazes it.
constexpr float kRim = 0.7f;

template <class Listener>
bool Listens(const Object& object) {
  return std::ranges::any_of(object.OwnedBehaviours(), [](const auto& behaviour) {
    // The listener classes do not derive from Behaviour, so this casts across to another base of
    // the same object, which takes a dynamic_cast.
    return behaviour->IsRunning() && dynamic_cast<Listener*>(behaviour.get());
  });
}

template <class Listener>
Ref<Object> Nearest(Ref<Object> object) {
  while (object && !Listens<Listener>(*object)) object = object->Parent();
  return object;
}

// To those that listened when it began, even if one of them hides the object.
template <class Listener, class Param, class Arg>
void Tell(Ref<Object> object, void (Listener::*method)(Param), const Arg& arg) {
  if (!object) return;
  // Collected before any call, since a listener may change the object's behaviours while they are
  // being walked.
  std::vector<std::pair<Ref<Behaviour>, Listener*>> listeners;
  for (const auto& behaviour : object->OwnedBehaviours()) {
    auto* listener = dynamic_cast<Listener*>(behaviour.get());
    if (listener && behaviour->IsRunning()) listeners.emplace_back(behaviour.get(), listener);
  }
  for (const auto& listener : listeners) {
    // An earlier listener may have destroyed this behaviour. The raw pointer beside the reference
    // must not be used then.
    if (listener.first) Guarded([&] { (listener.second->*method)(arg); });
  }
}

void AddCanvasHits(const CanvasRoot& canvas, Vec2 point, std::vector<Ref<Object>>& hits) {
  const std::vector<CanvasRoot::Item> items = canvas.Items();
  // Items come back to front, and hits are wanted nearest first.
  for (const CanvasRoot::Item& item : std::views::reverse(items)) {
    const Widget* widget = item.object->AsWidget();
    if (!widget || item.ignoresPointer || !item.clip.Contains(point)) continue;
    const Affine& toWorld = item.object->ToWorld();
    // An object scaled to nothing has no inverse, so the determinant is tested first and such an
    // object takes no hits.
    const bool inside = toWorld.Determinant() != 0 && widget->LocalRect().Contains(toWorld.Inverse() * point);
    if (inside && widget->TakesHits() && !item.object->IsDoomed()) hits.emplace_back(item.object);
  }
}

void AddColliderHits(Vec2 point, std::vector<Ref<Object>>& hits) {
  std::vector<Ref<Collider>> colliders = Physics().OverlapPoint(point, kAllLayers);
  std::erase_if(colliders, [](const Ref<Collider>& collider) {
    return collider->IsDoomed() || !ListensToPointer(collider->Self());
  });
  // What stands further down the field is drawn in front, and takes the point. A shape only grazed at its rim
  // gives way, though, to one that holds the point well inside: a tap on the middle of one thing is not taken
  // by the corner of another, nor one on a figure in front of a building by the building.
  const auto order = [point](const Ref<Collider>& collider) {
    const Rect bounds = collider->Bounds();
    // How far out the point lies, from 0 in the middle to 1 at the edge: 1.6 off the middle of
    // bounds 4 wide is 1.6 / 2 = 0.8, a graze. The lower limit avoids a division by zero for flat
    // bounds.
    const Vec2 off = glm::abs(point - bounds.Center()) / glm::max(bounds.Size() / 2.0f, Vec2(1e-6f));
    const float depth = std::max(off.x, off.y);
    const bool grazed = depth > kRim;
    // Sorted upwards, so shapes that hold the point well inside come first, the lowest bottom edge
    // leading. Grazed ones follow, the least far out first; their bottom edges decide only between
    // equal depths.
    return std::tuple(grazed, grazed ? depth : 0.0f, bounds.min.y);
  };
  std::ranges::stable_sort(colliders, {}, order);
  for (const Ref<Collider>& collider : colliders) hits.emplace_back(collider->Self());
}

}  // namespace

bool ListensToPointer(const Object& object) {
  return Listens<PressListener>(object) || Listens<HoverListener>(object) || Listens<DragListener>(object) ||
         Listens<WheelListener>(object);
}

std::vector<Ref<Object>> PointerSystem::HitsAt(Vec2 point) const {
  std::vector<CanvasRoot*> canvases = CanvasRoot::All();
  // Sorts world canvases before the screen's, each by sorting order. The loop below walks this
  // backwards, so the screen's come first and, at equal order, the one enabled last.
  std::ranges::stable_sort(canvases, {}, [](const CanvasRoot* canvas) {
    return std::pair(!canvas->IsInWorld(), canvas->SortingOrder());
  });
  const Vec2 world = Camera::ToWorld(point);
  std::vector<Ref<Object>> hits;
  for (const CanvasRoot* canvas : std::views::reverse(canvases)) {
    // There can be hundreds of canvases in the world, all small, and none reaches further than this from its
    // object.
    constexpr float kWorldCanvasReach = 3;
    if (!canvas->IsInWorld()) {
      AddCanvasHits(*canvas, point, hits);
    } else if (Distance(canvas->Self().Position(), world) < kWorldCanvasReach) {
      AddCanvasHits(*canvas, world, hits);
    }
  }
  // Added last, so a collider is always behind whatever a canvas has at the point.
  AddColliderHits(world, hits);
  return hits;
}

Ref<Object> PointerSystem::PressTargetAt(Vec2 point) const {
  const std::vector<Ref<Object>> hits = HitsAt(point);
  // Only the front hit counts. If nothing at or above it listens, the result is empty, even where
  // something behind it would listen.
  return hits.empty() ? nullptr : Nearest<PressListener>(hits.front());
}

void PointerSystem::Click(Object& object) {
  const Vec2 position =
      object.AsWidget() ? object.AsWidget()->WorldRect().Center() : Camera::ToScreen(object.Position());
  const PointerEvent event{.position = position, .pressPosition = position, .hit = object, .synthetic = true};
  Tell(Nearest<PressListener>(object), &PressListener::OnPointerClick, event);
}

void PointerSystem::Move(Vec2 position) {
  _present = true;
  // The exchange stores the new point and yields the old one, so Drag already works with the new
  // position. A move with nothing pressed tells no listener; hovering waits for UpdateHover.
  const Vec2 delta = position - std::exchange(_position, position);
  if (_down && delta != Vec2(0)) Drag(delta);
}

void PointerSystem::Press() {
  if (std::exchange(_down, true)) return;
  _pressPosition = _position;
  // Objects hear that the pointer entered before they hear of the press. The event is made
  // afterwards, as those listeners may have changed what is here.
  UpdateHover();
  const PointerEvent event = EventHere();
  OnAnyPress.Raise(event.hit);
  _pressed = Nearest<PressListener>(event.hit);
  _dragged = Nearest<DragListener>(event.hit);
  Tell(_pressed, &PressListener::OnPointerDown, event);
}

void PointerSystem::Release() {
  if (!std::exchange(_down, false)) return;
  OnAnyRelease.Raise(_position);
  // Made while `_dragging` is still set, so the release, click and end of a drag all carry
  // `dragging` as true.
  const PointerEvent event = EventHere();
  const Ref<Object> pressed = std::exchange(_pressed, nullptr);
  Tell(pressed, &PressListener::OnPointerUp, event);
  // Listening objects are compared, not hits, so pressing a button's label and releasing on its
  // icon is still a click. An object that listens for both presses and drags can also get a click
  // after a drag. `pressed` is tested again because OnPointerUp may have destroyed it.
  if (pressed && pressed == Nearest<PressListener>(event.hit))
    Tell(pressed, &PressListener::OnPointerClick, event);
  // `_dragged` may stay set: drags need `_down`, and the next press replaces it.
  if (std::exchange(_dragging, false)) Tell(_dragged, &DragListener::OnEndDrag, event);
}

void PointerSystem::Wheel(Vec2 notches) {
  Tell(Nearest<WheelListener>(EventHere().hit), &WheelListener::OnWheel, notches);
}

void PointerSystem::Leave() { _present = false; }

void PointerSystem::UpdateHover() {
  const PointerEvent event = EventHere();
  std::vector<Ref<Object>> hovered;
  // Takes in all the ancestors, so moving between two children gives their common parent neither
  // an exit nor an enter.
  for (Ref<Object> object = event.hit; object; object = object->Parent()) hovered.push_back(object);
  // Replaced before anyone is told, so a listener that leads back here compares with the new
  // state.
  const std::vector<Ref<Object>> before = std::exchange(_hovered, hovered);
  for (const Ref<Object>& object : before) {
    if (std::ranges::count(hovered, object) == 0) Tell(object, &HoverListener::OnPointerExit, event);
  }
  for (const Ref<Object>& object : hovered) {
    if (std::ranges::count(before, object) == 0) Tell(object, &HoverListener::OnPointerEnter, event);
  }
}

PointerEvent PointerSystem::EventHere(Vec2 delta) const {
  // After Leave there is no hit, so a Release that follows it makes no click; the release has to
  // come first.
  const std::vector<Ref<Object>> hits = _present ? HitsAt(_position) : std::vector<Ref<Object>>();
  return {_position, delta, _pressPosition, hits.empty() ? nullptr : hits.front(), _dragging};
}

void PointerSystem::Drag(Vec2 delta) {
  if (!_dragged) return;
  if (!_dragging) {
    // Measured from the press and not from the last move, so slow movement adds up. At a canvas
    // scale of 0.5 the threshold is 6 pixels.
    if (Distance(_position, _pressPosition) < kDragThreshold * Screen().CanvasScale()) return;
    _dragging = true;
    const PointerEvent event = EventHere(delta);
    // When a list is dragged by a button in it, the button gets its release here and, with
    // `_pressed` emptied, no click later. An object that is both pressed and dragged keeps its
    // press.
    if (_pressed != _dragged) Tell(std::exchange(_pressed, nullptr), &PressListener::OnPointerUp, event);
    Tell(_dragged, &DragListener::OnBeginDrag, event);
  }
  // Also follows directly on OnBeginDrag, with the same delta: that of the last move, not the
  // whole way from the press.
  Tell(_dragged, &DragListener::OnDrag, EventHere(delta));
}

PointerSystem& Pointer() { return Service<PointerSystem>(); }

}  // namespace velkaro
