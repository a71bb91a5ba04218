/*
 * Builds the ready-made tweens for objects, drawables and widgets. Most hand a getter, a setter
 * and a target value to TweenProperty, while paths make a Tween of their own that walks a Curve.
 * Movement in the world, in the parent and from the anchor shares the same helpers, which are told
 * by a Place which pair of accessors to use.
 */
#include "engine/anim/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/render/drawable.h"
#include "engine/scene/object.h"
#include "engine/ui/widget.h"

namespace velkaro {
namespace {

// One of the three ways to say where an object is.
struct Place {
  // Pointers to members, so the object is supplied at each call.
  Vec2 (Object::*get)() const;
  void (Object::*set)(Vec2);
};

constexpr Place kInWorld{&Object::Position, &Object::SetPosition};
constexpr Place kInParent{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Place kFromAnchor{&Object::AnchoredPosition, &Object::SetAnchoredPosition};

Tween Move(Object& object, Place place, Vec2 to, float seconds) {
  return TweenProperty(object, place.get, place.set, to, seconds);
}

// Reads the whole position anew at each step and changes one axis, so tweens of x and y can run on
// the same object together.
Tween MoveAlong(Object& object, Place place, int axis, float to, float seconds) {
  const auto get = [=](Object& moving) { return float{(moving.*place.get)()[axis]}; };
  const auto set = [=](Object& moving, float value) {
    Vec2 position = (moving.*place.get)();
    position[axis] = value;
    (moving.*place.set)(position);
  };
  return TweenProperty(object, get, set, to, seconds);
}

// A Catmull-Rom curve, cut into short straight pieces so that it can be walked by distance.
class Curve {
 public:
  // Needs at least one point. A single one gives a curve that stays there.
  explicit Curve(const std::vector<Vec2>& points) : _samples{points.front()}, _distances{0} {
    constexpr int kPiecesPerSpan = 12;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec2 from = points[i];
      const Vec2 to = points[i + 1];
      // The direction at an inner point is half the way between its neighbours, and at an end it
      // is the span itself. For 0, 10, 30 on one axis that makes 10, 15 and 20.
      const Vec2 leaving = i > 0 ? (to - points[i - 1]) / 2.0f : to - from;
      const Vec2 arriving = i + 2 < points.size() ? (points[i + 2] - from) / 2.0f : to - from;
      for (int piece = 1; piece <= kPiecesPerSpan; ++piece) {
        const float t = static_cast<float>(piece) / kPiecesPerSpan;
        // A smooth blend of the two ends, bent by the directions. For the span from 0 to 10 above,
        // t = 0.5 gives 5 + 0.25 * (5 - 7.5) = 4.375.
        Add(Lerp(from, to, t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t));
      }
    }
  }

  // With distances 0, 4 and 10, a fraction of 0.7 means 7, halfway between the last two samples.
  // Fractions outside 0 to 1 stay at the ends.
  Vec2 At(float fraction) const {
    const float distance = std::max(0.0f, fraction) * _distances.back();
    const auto next =
        static_cast<size_t>(std::ranges::upper_bound(_distances, distance) - _distances.begin());
    // The search finds the first sample strictly further on, so the division below never has a
    // zero divisor, even where points coincide. As the first distance is 0, next is at least 1.
    if (next >= _samples.size()) return _samples.back();
    const float within = (distance - _distances[next - 1]) / (_distances[next] - _distances[next - 1]);
    return Lerp(_samples[next - 1], _samples[next], within);
  }

 private:
  void Add(Vec2 sample) {
    // Measured before the new sample is stored, while the last one is still its predecessor. Both
    // lists keep the same length.
    _distances.push_back(_distances.back() + Distance(_samples.back(), sample));
    _samples.push_back(sample);
  }

  std::vector<Vec2> _samples;
  std::vector<float> _distances;
};

Tween Follow(Object& object, Place place, std::vector<Vec2> points, float seconds) {
  return Tween(object, seconds, [&object, place, points = std::move(points)]() -> Tween::Apply {
    // Runs when the delay ends, so the route begins where the object is by then.
    std::vector<Vec2> route = points;
    const Vec2 start = (object.*place.get)();
    // Adding the start avoids a jump to the first point and ensures that the curve has one. If the
    // object already stands there, the point is not doubled.
    if (route.empty() || route.front() != start) route.insert(route.begin(), start);
    return [&object, place, curve = Curve(route)](float t) { (object.*place.set)(curve.At(t)); };
  });
}

}  // namespace

Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is fixed when the tween is made. At 1 the target itself is passed on, free of
  // rounding in the interpolation.
  return Tween(std::move(owner), seconds,
               [=]() -> Tween::Apply { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

Tween TweenMove(Object& object, Vec2 to, float seconds) { return Move(object, kInWorld, to, seconds); }
Tween TweenMoveX(Object& object, float to, float seconds) {
  return MoveAlong(object, kInWorld, 0, to, seconds);
}
Tween TweenMoveY(Object& object, float to, float seconds) {
  return MoveAlong(object, kInWorld, 1, to, seconds);
}
Tween TweenLocalMove(Object& object, Vec2 to, float seconds) { return Move(object, kInParent, to, seconds); }
Tween TweenLocalMoveX(Object& object, float to, float seconds) {
  return MoveAlong(object, kInParent, 0, to, seconds);
}
Tween TweenLocalMoveY(Object& object, float to, float seconds) {
  return MoveAlong(object, kInParent, 1, to, seconds);
}
Tween TweenAnchored(Object& object, Vec2 to, float seconds) { return Move(object, kFromAnchor, to, seconds); }
Tween TweenAnchoredX(Object& object, float to, float seconds) {
  return MoveAlong(object, kFromAnchor, 0, to, seconds);
}
Tween TweenAnchoredY(Object& object, float to, float seconds) {
  return MoveAlong(object, kFromAnchor, 1, to, seconds);
}

Tween TweenScale(Object& object, Vec2 to, float seconds) {
  return TweenProperty(
      object, &Object::Scale, [](Object& scaled, Vec2 scale) { scaled.SetScale(scale); }, to, seconds);
}

// Gives both axes the same target.
Tween TweenScale(Object& object, float to, float seconds) { return TweenScale(object, Vec2(to), seconds); }

// Aims at the number as given, so a target of 720 is not reduced to 0.
Tween TweenRotate(Object& object, float degrees, float seconds) {
  return TweenProperty(object, &Object::Rotation, &Object::SetRotation, degrees, seconds);
}

Tween TweenTurnTo(Object& object, float degrees, float seconds) {
  const auto nearest = [degrees](Object& turning) {
    // Replaces the start with the same angle at most 180 degrees from the target. From 350 to 10
    // the remainder of 340 is -20, so the turn runs from -10 to 10 rather than back through 340
    // degrees.
    return degrees + std::remainder(turning.Rotation() - degrees, 360.0f);
  };
  return TweenProperty(object, nearest, &Object::SetRotation, degrees, seconds);
}

Tween TweenPath(Object& object, std::vector<Vec2> points, float seconds) {
  return Follow(object, kInWorld, std::move(points), seconds);
}

Tween TweenLocalPath(Object& object, std::vector<Vec2> points, float seconds) {
  return Follow(object, kInParent, std::move(points), seconds);
}

Tween TweenColor(Drawable& drawable, Color to, float seconds) {
  return TweenProperty(drawable, &Drawable::GetColor, &Drawable::SetColor, to, seconds);
}

Tween TweenFade(Drawable& drawable, float alpha, float seconds) {
  return TweenProperty(drawable, &Drawable::Alpha, &Drawable::SetAlpha, alpha, seconds);
}

// A widget fades through its opacity, a drawable through its alpha.
Tween TweenFade(Widget& widget, float opacity, float seconds) {
  return TweenProperty(widget, &Widget::Opacity, &Widget::SetOpacity, opacity, seconds);
}

}  // namespace velkaro
