#pragma once

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class Painter;

// Figures and buildings are drawn at 100 pixels to the unit.
constexpr float kPixelsPerUnit = 100;

// Anything that is seen. On a canvas it is drawn in the order of the objects. In the world the lower sorting
// order is behind, and within one order whatever stands further up the field.
//
// Attributes: color, alpha, order, foot.
class Drawable : public Behaviour {
 public:
  // Multiplied into its colours.
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  int SortingOrder() const { return _order; }
  void SetSortingOrder(int order) { _order = order; }
  // How far above its object's position it touches the ground; figures have -0.5.
  void SetFoot(float foot) { _foot = foot; }
  float GroundY() const { return (Self().ToWorld() * Vec2(0, _foot)).y; }

  virtual void Draw(Painter& painter) const = 0;
  // Whether `Draw` would paint every pixel of the painter's clip opaquely, so that nothing under it shows.
  virtual bool Covers(const Painter& /*painter*/) const { return false; }
  const Drawable* AsDrawable() const final { return this; }

 protected:
  void Configure(const Attributes& attributes) override;

 private:
  Color _color;
  int _order = 0;
  float _foot = 0;
};

}  // namespace velkaro
