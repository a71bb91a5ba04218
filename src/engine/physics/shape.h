#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace velkaro {

// A circle, or a polygon that need not be convex.
struct Shape {
  Vec2 center{0};
  float radius = 0;
  // Empty for a circle.
  std::vector<Vec2> corners;

  static Shape Circle(Vec2 center, float radius) { return {center, radius, {}}; }
  static Shape Box(Vec2 center, Vec2 size, float degrees = 0);
  static Shape Polygon(std::vector<Vec2> corners) { return {Vec2(0), 0, std::move(corners)}; }

  bool IsCircle() const { return corners.empty(); }
  // A circle stays one, and grows by the larger scale.
  Shape Transformed(const Affine& transform) const;
  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  // The point itself if it lies inside.
  Vec2 ClosestPoint(Vec2 point) const;
  bool Overlaps(const Shape& other) const;
  // How far along a ray it begins: 0 if the ray starts inside. `direction` has length 1.
  std::optional<float> RayDistance(Vec2 origin, Vec2 direction) const;
};

}  // namespace velkaro
