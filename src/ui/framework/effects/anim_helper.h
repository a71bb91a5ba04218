#pragma once

#include "engine/anim/tween.h"

namespace velkaro {

class Object;

// The usual entrances and exits of widgets, in game time. An entrance ends where the widget is now, and takes
// it to its start at once: in a sequence, the widget waits there unseen for its turn.
namespace AnimHelper {

// From its own height below.
Tween MyAnchoredPosY(Object& element, float duration);
// These fade in on the way, which is the widget's own height or width long, in the direction named.
Tween MyWipeUp(Object& element, float duration);
Tween MyWipeLeft(Object& element, float duration);
Tween MyWipeRight(Object& element, float duration);

Tween MyFadeIn(Object& element, float duration);
Tween MyFadeOut(Object& element, float duration);

// By its own width and `offset`: out to that side, and in from that side.
Tween MyMoveToLeft(Object& element, float duration, float offset);
Tween MyMoveToRight(Object& element, float duration, float offset);
Tween MyLeftMoveIn(Object& element, float duration, float offset);
Tween MyRightMoveIn(Object& element, float duration, float offset);

}  // namespace AnimHelper
}  // namespace velkaro
