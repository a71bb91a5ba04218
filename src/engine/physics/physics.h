#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

class b2DynamicTree;

namespace velkaro {

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  float distance;
};

// All enabled colliders. Queries see them where they are now, and list them in the order of their enabling.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  std::vector<Ref<Collider>> Overlap(const Shape& shape, LayerMask layers);
  std::vector<Ref<Collider>> OverlapCircle(Vec2 center, float radius, LayerMask layers) {
    return Overlap(Shape::Circle(center, radius), layers);
  }
  std::vector<Ref<Collider>> OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
  }

  // Nearest first. A collider that the ray starts in is hit at distance 0.
  std::vector<RayHit> RayCastAll(Vec2 origin, Vec2 direction, float distance, LayerMask layers);
  std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance, LayerMask layers);

  // For the frame loop.
  void StepTriggers();

 private:
  friend class Collider;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void File(Collider& collider);
  void Unfile(Collider& collider);
  void RefileMoved();
  std::vector<Collider*> Near(const Rect& bounds, LayerMask layers);
  void UpdateTrigger(Collider& trigger);
  static void Part(Collider& trigger, Collider& other);

  // One for each layer, so that a trigger never looks at what it cannot meet.
  std::array<std::unique_ptr<b2DynamicTree>, kLayerCount> _trees;
  std::vector<std::pair<Ref<Collider>, uint64_t>> _enabled;
  std::vector<Ref<Collider>> _moved;
  uint64_t _lastSerial = 0;
};

PhysicsWorld& Physics();

}  // namespace velkaro
