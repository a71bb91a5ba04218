#pragma once

#include <string>

#include "engine/core/math.h"

namespace velkaro {

class Image;
class Object;
class ScrollView;

// Places on a widget's rectangle: screen pixels on the screen's canvas.
namespace MyHelper {

Vec2 CenterPos(const Object& widget);
// The middles of its edges.
Vec2 LeftPos(const Object& widget);
Vec2 RightPos(const Object& widget);
Vec2 TopPos(const Object& widget);
Vec2 BottomPos(const Object& widget);
Vec2 LeftCenterPos(const Object& widget);

// How far a popup that is kept on the screen stays from its edges, in canvas pixels.
inline constexpr float kScreenEdgeMargin = 24;

// `overshoot` is how far it sticks out: negative to the left and below.
bool IsOffScreen(const Object& widget, Vec2& overshoot);

// Draws it above everything of a lower order, unless it has an order of its own.
void SetUITop(Object& widget, int order, bool clickable);
// Undoes that, and only that.
void RemoveUITop(Object& widget);

// The length in seconds of the object's frame clip, or 0 if it has none.
float Duration(const Object& animated);

}  // namespace MyHelper

namespace MyUtil {

void SetAnchoredPositionX(Object& object, float x);
void SetAnchoredPositionY(Object& object, float y);
void AddAnchoredPositionX(Object& object, float add);
void AddAnchoredPositionY(Object& object, float add);
// The centre that it has when neither scaled nor turned.
Vec2 ConvertLocalPosToWorldPos(const Object& widget);

// Sizes an image to fit a square, by default one as wide as its parent.
void ImageFitParent(Image& image, float parentWidth = 0);
// Scrolls an item as near to the middle of the view as it can get.
void Nevigate(ScrollView& scrollView, const Object& item);

}  // namespace MyUtil

namespace StringUtil {

// The active objects below `root` with their bounds, as JSON for a bug report.
std::string PrintTransform(const Object& root);

}  // namespace StringUtil
}  // namespace velkaro
