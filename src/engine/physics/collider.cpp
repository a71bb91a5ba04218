/*
 * Keeps a shape in its object's space and works out the world shape only when it is asked for
 * after a change. While it runs, the collider is filed with the physics world under its layer; a
 * move or a new shape just queues it there, once, until the next query refiles it.
 */
#include "engine/physics/collider.h"

#include <bit>

#include "engine/physics/physics.h"
#include "engine/scene/attributes.h"

namespace velkaro {

Collider::Collider(Shape shape, LayerMask layer, LayerMask meets)
    : _shape(std::move(shape)), _layer(layer), _meets(meets) {}

void Collider::SetShape(Shape shape) {
  _shape = std::move(shape);
  OnMoved();
}

const Shape& Collider::WorldShape() const {
  if (std::exchange(_worldShapeStale, false)) _worldShape = _shape.Transformed(Self().ToWorld());
  return _worldShape;
}

void Collider::SetLayer(LayerMask layer) {
  if (!std::has_single_bit(layer)) throw Error("A collider lies on exactly one layer");
  // The tree is found through _layer, so the collider must leave the old one before the layer
  // changes.
  if (IsRunning()) Physics().Unfile(*this);
  _layer = layer;
  if (IsRunning()) Physics().File(*this);
}

void Collider::Configure(const Attributes& attributes) {
  const Vec2 offset = attributes.Get("offset", Vec2(0));
  _shape = Shape::Circle(offset, attributes.Get("radius", 0.0f));
  // A box takes precedence over a radius, and points over both.
  if (Vec2 size; attributes.Read("box", size)) _shape = Shape::Box(offset, size);
  if (std::vector<Vec2> points; attributes.Read("points", points))
    _shape = Shape::Polygon(points).Transformed({.origin = offset});
  if (std::vector<std::string> layer; attributes.Read("layer", layer)) SetLayer(LayersNamed(layer));
  _meets = LayersNamed(attributes.Get<std::vector<std::string>>("meets"));
}

std::unique_ptr<Behaviour> Collider::Clone() const {
  auto copy = Make<Collider>(_shape, _layer, _meets);
  copy->SetEnabled(IsEnabled());
  return copy;
}

void Collider::OnEnable() { Physics().Add(*this); }
void Collider::OnDisable() { Physics().Remove(*this); }

void Collider::OnMoved() {
  _worldShapeStale = true;
  if (IsRunning() && !std::exchange(_awaitsRefiling, true)) Physics()._moved.emplace_back(this);
}

}  // namespace velkaro
