/*
 * Finds colliders by a broad search in trees of bounding boxes, one for each layer, then by an
 * exact test of the shapes, and tells triggers what they enter, stay in and leave. Moved colliders
 * wait in a queue that Near empties before it searches. A contact is recorded on both sides, in
 * the trigger's _touching and the other's _touchedBy, so that the removal of either can end it.
 * Listeners run in the midst of the loops, which therefore go over copies or check again.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <bit>

#include "engine/core/service.h"
#include "engine/scene/scene.h"

namespace velkaro {
namespace {

b2AABB ToBox(const Rect& rect) { return {{rect.min.x, rect.min.y}, {rect.max.x, rect.max.y}}; }

// Something at no real place lies nowhere, rather than everywhere.
Rect FileableBounds(const Collider& collider) {
  const Rect bounds = collider.Bounds();
  return std::isfinite(bounds.Width() + bounds.Height()) ? bounds : Rect{Vec2(1e6f), Vec2(1e6f)};
}

struct Gatherer {
  const b2DynamicTree& tree;
  std::vector<Collider*>& found;

  bool QueryCallback(int32 proxy) {
    found.push_back(static_cast<Collider*>(tree.GetUserData(proxy)));
    return true;
  }
};

template <class List, class Item>
bool Holds(const List& list, const Item& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

std::vector<Ref<Collider>> PhysicsWorld::Overlap(const Shape& shape, LayerMask layers) {
  std::vector<Ref<Collider>> found;
  for (Collider* collider : Near(shape.Bounds(), layers)) {
    if (shape.Overlaps(collider->WorldShape())) found.emplace_back(collider);
  }
  return found;
}

std::vector<RayHit> PhysicsWorld::RayCastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  // Keeps the ray's box finite when the distance is infinite, since infinity times a direction
  // part of 0 would be NaN.
  constexpr float kLongestRay = 1e4f;
  direction = Normalized(direction);
  std::vector<RayHit> hits;
  for (Collider* collider :
       Near(Rect{origin, origin}.Including(origin + direction * std::min(distance, kLongestRay)), layers)) {
    const std::optional<float> reach = collider->WorldShape().RayDistance(origin, direction);
    if (reach && *reach <= distance) hits.push_back({collider, origin + direction * *reach, *reach});
  }
  // Being stable, it leaves hits at equal distances in the order of enabling.
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}

std::optional<RayHit> PhysicsWorld::RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
  const std::vector<RayHit> hits = RayCastAll(origin, direction, distance, layers);
  return hits.empty() ? std::nullopt : std::optional(hits.front());
}

void PhysicsWorld::StepTriggers() {
  // A collider enabled as 3, disabled, and enabled again as 7 has two entries. Only the one with 7
  // still matches, so it is updated once in a step.
  const auto isStale = [](const auto& entry) { return !entry.first || entry.first->_serial != entry.second; };
  std::erase_if(_enabled, isStale);
  // One that a listener enables waits for the next step.
  for (size_t i = 0, count = _enabled.size(); i < count; ++i) {
    // An earlier listener may have disabled or destroyed this one. The list may also grow and be
    // reallocated meanwhile, which is why the loop goes by index.
    if (!isStale(_enabled[i])) UpdateTrigger(*_enabled[i].first);
  }
}

void PhysicsWorld::Add(Collider& collider) {
  collider._serial = ++_lastSerial;
  _enabled.emplace_back(collider, collider._serial);
  File(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  // This makes its entry in _enabled stale, to be dropped by the next step. It is unfiled before
  // the exits are sent, so a listener's queries no longer find it.
  collider._serial = 0;
  Unfile(collider);
  // Part erases from both of these lists, so the loops go over copies.
  for (const Ref<Collider>& trigger : std::vector(collider._touchedBy)) {
    if (trigger) Part(*trigger, collider);
  }
  for (const Ref<Collider>& other : std::vector(collider._touching)) {
    if (other) Part(collider, *other);
  }
}

void PhysicsWorld::File(Collider& collider) {
  // The place of the layer's bit is the index of its tree: a layer of 4 has two zeros below the
  // bit and goes to tree 2.
  auto& tree = _trees[static_cast<size_t>(std::countr_zero(collider._layer))];
  if (!tree) tree = std::make_unique<b2DynamicTree>();
  collider._proxy = tree->CreateProxy(ToBox(FileableBounds(collider)), &collider);
}

void PhysicsWorld::Unfile(Collider& collider) {
  _trees[static_cast<size_t>(std::countr_zero(collider._layer))]->DestroyProxy(
      std::exchange(collider._proxy, -1));
}

void PhysicsWorld::RefileMoved() {
  for (const Ref<Collider>& moved : _moved) {
    Collider* collider = moved.Get();
    if (!collider) continue;
    // Cleared even if it is no longer filed, or it could not be queued again. One without a proxy
    // needs no more, as File takes its bounds afresh.
    collider->_awaitsRefiling = false;
    if (collider->_proxy < 0) continue;
    _trees[static_cast<size_t>(std::countr_zero(collider->_layer))]->MoveProxy(
        collider->_proxy, ToBox(FileableBounds(*collider)), {0, 0});
  }
  _moved.clear();
}

// Gives candidates only: the trees keep their boxes a little larger than asked, so callers test
// the shapes themselves.
std::vector<Collider*> PhysicsWorld::Near(const Rect& bounds, LayerMask layers) {
  RefileMoved();
  std::vector<Collider*> found;
  // Takes the lowest bit and clears it in each round, so 6 visits trees 1 and 2.
  for (layers &= kAllLayers; layers != 0; layers &= layers - 1) {
    const auto& tree = _trees[static_cast<size_t>(std::countr_zero(layers))];
    if (!tree) continue;
    Gatherer gatherer{*tree, found};
    tree->Query(&gatherer, ToBox(bounds));
  }
  std::ranges::sort(found, {}, &Collider::_serial);
  return found;
}

// A listener may move, disable or destroy anything, so each contact is checked when its turn comes.
void PhysicsWorld::UpdateTrigger(Collider& trigger) {
  // A trigger that no longer meets anything goes on while it still touches something, so that the
  // exits are sent.
  if (trigger._meets == 0 && trigger._touching.empty()) return;
  const auto touches = [&trigger](const Collider& other) {
    return trigger.IsRunning() && other.IsRunning() && other.IsOn(trigger._meets) &&
           &other.Self() != &trigger.Self() && trigger.WorldShape().Overlaps(other.WorldShape());
  };

  for (const Ref<Collider>& other : std::vector(trigger._touching)) {
    // A listener may have ended this contact already, and Part has then taken the trigger off the
    // other's list.
    if (!other || !Holds(other->_touchedBy, &trigger)) continue;
    if (touches(*other)) {
      trigger.Self().Send(&TriggerListener::OnTriggerStay, *other);
    } else {
      Part(trigger, *other);
    }
  }
  // Entering comes after staying, so a new contact gets its first stay in the next step.
  for (Collider* other : Near(trigger.Bounds(), trigger._meets)) {
    if (!touches(*other) || Holds(trigger._touching, other)) continue;
    // Recorded on both sides before the listener hears of it, so that if it disables either
    // collider, Remove finds the contact and sends the exit.
    trigger._touching.emplace_back(other);
    other->_touchedBy.emplace_back(trigger);
    trigger.Self().Send(&TriggerListener::OnTriggerEnter, *other);
  }
}

void PhysicsWorld::Part(Collider& trigger, Collider& other) {
  std::erase(other._touchedBy, &trigger);
  // Both ends may try to end a contact, but only the call that really erases it sends the exit. By
  // then Touching no longer lists the other.
  if (std::erase(trigger._touching, &other) > 0 && !Scene().IsTearingDown()) {
    trigger.Self().Send(&TriggerListener::OnTriggerExit, other);
  }
}

PhysicsWorld& Physics() { return Service<PhysicsWorld>(); }

}  // namespace velkaro
