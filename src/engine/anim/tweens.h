#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace velkaro {

class Drawable;
class Object;
class Widget;

// Tweens any value that has a getter and a setter.
//
//   TweenProperty(bar, &Image::Fill, &Image::SetFill, 1, 0.5f);
template <class T, class Getter, class Setter, class Value = std::decay_t<std::invoke_result_t<Getter, T&>>>
Tween TweenProperty(T& target, Getter get, Setter set, std::type_identity_t<Value> to, float seconds) {
  return Tween(target, seconds, [&target, get, set, to]() -> Tween::Apply {
    return [&target, set, to, from = Value(std::invoke(get, target))](float t) {
      std::invoke(set, target, t == 1 ? to : Lerp(from, to, t));
    };
  });
}

// Hands `set` the numbers on the way, for as long as `owner` lives.
Tween TweenValue(Owner owner, float from, float to, float seconds, std::function<void(float)> set);

// In the world.
Tween TweenMove(Object& object, Vec2 to, float seconds);
Tween TweenMoveX(Object& object, float to, float seconds);
Tween TweenMoveY(Object& object, float to, float seconds);
// In its parent.
Tween TweenLocalMove(Object& object, Vec2 to, float seconds);
Tween TweenLocalMoveX(Object& object, float to, float seconds);
Tween TweenLocalMoveY(Object& object, float to, float seconds);
// From a widget's anchor.
Tween TweenAnchored(Object& object, Vec2 to, float seconds);
Tween TweenAnchoredX(Object& object, float to, float seconds);
Tween TweenAnchoredY(Object& object, float to, float seconds);

Tween TweenScale(Object& object, Vec2 to, float seconds);
Tween TweenScale(Object& object, float to, float seconds);
// From 0 to 360 is a whole turn; `TweenTurnTo` takes the short way round instead.
Tween TweenRotate(Object& object, float degrees, float seconds);
Tween TweenTurnTo(Object& object, float degrees, float seconds);

// At an even pace along a smooth (Catmull-Rom) curve from where it is through the points, in the world or in
// its parent.
Tween TweenPath(Object& object, std::vector<Vec2> points, float seconds);
Tween TweenLocalPath(Object& object, std::vector<Vec2> points, float seconds);

// A sprite, image, label or skeleton.
Tween TweenColor(Drawable& drawable, Color to, float seconds);
Tween TweenFade(Drawable& drawable, float alpha, float seconds);
// A widget with all that is in it.
Tween TweenFade(Widget& widget, float opacity, float seconds);

}  // namespace velkaro
