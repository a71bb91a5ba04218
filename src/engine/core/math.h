#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <numbers>

namespace velkaro {

using Vec2 = glm::vec2;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

inline float Length(Vec2 vector) { return glm::length(vector); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
// Angles are degrees, anticlockwise from the x axis.
float AngleOf(Vec2 vector);
Vec2 Rotated(Vec2 vector, float degrees);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance);

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  // (0, 0) is `min` and (1, 1) is `max`.
  Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
  }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Including(Vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

// Margins in the order top, right, bottom, left.
struct Insets {
  float top = 0;
  float right = 0;
  float bottom = 0;
  float left = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

// What is left of the rectangle within the insets.
inline Rect Inside(const Rect& rect, const Insets& insets) {
  return {rect.min + Vec2(insets.left, insets.bottom), rect.max - Vec2(insets.right, insets.top)};
}

// A placement in the plane: where the two axes point and where the origin lies.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0};

  // Scales, then turns, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), *this * inner.origin};
  }
  float Determinant() const { return x.x * y.y - x.y * y.x; }
  // The larger of the two axes' stretches.
  float MaxScale() const { return glm::max(Length(x), Length(y)); }
  // A flattened placement has no inverse; it gives one that maps everything to the origin.
  Affine Inverse() const;
  Rect Bounds(const Rect& rect) const;
  bool operator==(const Affine&) const = default;
};

}  // namespace velkaro
