/*
 * Answers what a shape contains, overlaps and is hit by. Circles are handled by distances from the
 * center, polygons by going round their edges, and a polygon must have at least one corner. Rays
 * and the overlap of two polygons share DistanceToEdges, while the overlap of a circle with a
 * polygon rests on ClosestPoint, which in turn asks Contains first.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

namespace velkaro {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

template <class Visit>
void ForEachEdge(const std::vector<Vec2>& corners, Visit visit) {
  for (size_t i = 0; i < corners.size(); ++i) visit(corners[i], corners[(i + 1) % corners.size()]);
}

// In lengths of `direction`.
std::optional<float> DistanceToEdges(const std::vector<Vec2>& corners, Vec2 origin, Vec2 direction) {
  std::optional<float> nearest;
  ForEachEdge(corners, [&](Vec2 from, Vec2 to) {
    // Solves origin + direction * distance = from + (to - from) * along. From (0, 0) in direction
    // (1, 0), the edge from (2, -1) to (2, 1) has slant 2, distance 2 and along 0.5. A slant of 0
    // means that the two are parallel, and dividing by it would be meaningless.
    const float slant = Cross(direction, to - from);
    if (slant == 0) return;
    const float distance = Cross(from - origin, to - from) / slant;
    const float along = Cross(from - origin, direction) / slant;
    if (distance >= 0 && along >= 0 && along <= 1) nearest = std::min(distance, nearest.value_or(distance));
  });
  return nearest;
}

}  // namespace

Shape Shape::Box(Vec2 center, Vec2 size, float degrees) {
  const Affine place = Affine::From(center, degrees, size / 2.0f);
  return Polygon({place * Vec2(-1, -1), place * Vec2(1, -1), place * Vec2(1, 1), place * Vec2(-1, 1)});
}

Shape Shape::Transformed(const Affine& transform) const {
  Shape moved{transform * center, radius * transform.MaxScale(), corners};
  for (Vec2& corner : moved.corners) corner = transform * corner;
  return moved;
}

Rect Shape::Bounds() const {
  if (IsCircle()) return {center - radius, center + radius};
  Rect bounds{corners.front(), corners.front()};
  for (const Vec2 corner : corners) bounds = bounds.Including(corner);
  return bounds;
}

bool Shape::Contains(Vec2 point) const {
  if (IsCircle()) return Distance(center, point) <= radius;
  bool inside = false;
  ForEachEdge(corners, [&](Vec2 from, Vec2 to) {
    // Counts the edges to the right of the point; an odd number means inside. A corner at exactly
    // the point's height belongs to just one side of the test, so it is not counted twice, and a
    // level edge never gets to the division.
    const bool spans = (from.y > point.y) != (to.y > point.y);
    if (spans && point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
  });
  return inside;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
  if (Contains(point)) return point;
  if (IsCircle()) return center + Normalized(point - center) * radius;
  Vec2 closest = corners.front();
  ForEachEdge(corners, [&](Vec2 from, Vec2 to) {
    const Vec2 edge = to - from;
    // Two equal corners in a row make an edge without length, which would divide 0 by 0.
    const float along = edge == Vec2(0) ? 0 : glm::dot(point - from, edge) / glm::dot(edge, edge);
    const Vec2 candidate = from + edge * std::clamp(along, 0.0f, 1.0f);
    if (Distance(candidate, point) < Distance(closest, point)) closest = candidate;
  });
  return closest;
}

bool Shape::Overlaps(const Shape& other) const {
  if (IsCircle() && other.IsCircle()) return Distance(center, other.center) <= radius + other.radius;
  if (IsCircle()) return Distance(center, other.ClosestPoint(center)) <= radius;
  if (other.IsCircle()) return other.Overlaps(*this);
  bool crosses = false;
  ForEachEdge(corners, [&](Vec2 from, Vec2 to) {
    // The direction is the whole edge, so a distance up to 1 lies on it, and 2 stands for no hit.
    crosses |= DistanceToEdges(other.corners, from, to - from).value_or(2) <= 1;
  });
  // Without a crossing they are either apart or one inside the other, so one corner of each tells.
  return crosses || Contains(other.corners.front()) || other.Contains(corners.front());
}

std::optional<float> Shape::RayDistance(Vec2 origin, Vec2 direction) const {
  if (Contains(origin)) return 0;
  if (!IsCircle()) return DistanceToEdges(corners, origin, direction);
  // These need a direction of length 1. With the center 5 ahead and 3 aside, a radius of 5 is hit
  // at 5 - 4 = 1. The origin is outside by now, so a center behind it means a miss.
  const float along = glm::dot(center - origin, direction);
  const float aside = Cross(center - origin, direction);
  if (along < 0 || std::abs(aside) > radius) return std::nullopt;
  return along - std::sqrt(radius * radius - aside * aside);
}

}  // namespace velkaro
