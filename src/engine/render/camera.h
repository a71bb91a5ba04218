#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace velkaro {

class Object;

// The one camera: fixed on the origin, and always showing this much above and below it.
namespace Camera {

constexpr float kHalfHeight = 5.4f;

// The part of the world that is on the screen.
Rect View();
// Screen points are pixels from the bottom left.
Vec2 ToScreen(Vec2 world);
Vec2 ToWorld(Vec2 screen);

// What is on the screen now. It needs no window. The picture stays good until the next one is taken.
const Bitmap& Screenshot();
// A render texture: the world objects below `root` that lie in `view`, on a clear ground. Good, as the
// screenshot, until the next picture.
const Bitmap& Photograph(const Object& root, const Rect& view, glm::ivec2 size);

}  // namespace Camera

}  // namespace velkaro
