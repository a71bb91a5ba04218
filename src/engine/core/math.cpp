/*
 * Works out directions, steps and placements in the plane, with a defined result where a length or
 * determinant is zero.
 */
#include "engine/core/math.h"

#include <cmath>

namespace velkaro {

Vec2 Normalized(Vec2 vector) {
  const float length = Length(vector);
  return length > 1e-5f ? vector / length : Vec2(0);
}

float AngleOf(Vec2 vector) { return Degrees(std::atan2(vector.y, vector.x)); }

Vec2 Rotated(Vec2 vector, float degrees) { return Affine::From({0, 0}, degrees, {1, 1}) * vector; }

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = Distance(from, to);
  // The test for 0 matters when maxDistance is negative, where equal points would otherwise divide
  // by zero.
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  // Skips the sine and cosine, which also keeps the axes exact.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (std::abs(determinant) < 1e-20f) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
  // Chosen so that the old origin maps back to (0, 0).
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 half = rect.Size() / 2.0f;
  // Absolute values add up the reach of both axes: a 4 by 2 rectangle turned by 90 degrees has
  // bounds of 2 by 4.
  return Rect::Around(*this * rect.Center(), 2.0f * (glm::abs(x * half.x) + glm::abs(y * half.y)));
}

}  // namespace velkaro
