#pragma once

#include <vector>

#include "engine/physics/layers.h"
#include "engine/physics/shape.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class Collider;

// A behaviour on a trigger's object hears of the colliders that it meets by deriving from this, even while it
// is disabled. Enter and stay come in physics steps. Exit also comes at once when either collider is
// disabled, deactivated or destroyed, while the other's behaviours can still be read.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 protected:
  ~TriggerListener() = default;
};

// A shape that follows its object and lies on a layer. If it meets any layers it is also a trigger. Meeting
// goes one way: the collider that is met hears nothing, unless it meets the trigger's layer in turn.
//
// Attributes: radius, box (w h) or points (x y ...); offset, layer, meets.
class Collider : public Behaviour {
 public:
  Collider() = default;
  Collider(Shape shape, LayerMask layer, LayerMask meets = 0);

  // In its object.
  const Shape& LocalShape() const { return _shape; }
  void SetShape(Shape shape);
  float Radius() const { return _shape.radius; }
  void SetRadius(float radius) { SetShape(Shape::Circle(_shape.center, radius)); }

  // These are right at once after any change, and also while it is inactive.
  const Shape& WorldShape() const;
  Rect Bounds() const { return WorldShape().Bounds(); }
  Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

  LayerMask GetLayer() const { return _layer; }
  bool IsOn(LayerMask layers) const { return (_layer & layers) != 0; }
  void SetLayer(LayerMask layer);
  LayerMask Meets() const { return _meets; }
  void SetMeets(LayerMask layers) { _meets = layers; }
  // What has entered and not left, in the order of entry.
  const std::vector<Ref<Collider>>& Touching() const { return _touching; }

 protected:
  void Configure(const Attributes& attributes) override;
  std::unique_ptr<Behaviour> Clone() const override;
  void OnAttach() override { WatchMoves(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 private:
  friend class PhysicsWorld;

  Shape _shape;
  LayerMask _layer = Layer(0);
  LayerMask _meets = 0;

  mutable Shape _worldShape;
  mutable bool _worldShapeStale = true;
  bool _awaitsRefiling = false;
  int _proxy = -1;
  // Counts up with each enabling, which gives queries an order that does not depend on addresses.
  uint64_t _serial = 0;
  std::vector<Ref<Collider>> _touching;
  std::vector<Ref<Collider>> _touchedBy;
};

}  // namespace velkaro
