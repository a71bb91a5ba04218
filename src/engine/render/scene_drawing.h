#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace velkaro {

class Object;

// What shows where nothing is drawn.
constexpr Color kScreenGround = Color::Rgb(0x0E1220);

// These go between `Graphics::BeginFrame` and `EndFrame`. `ahead` draws nothing, but has the pictures that
// would be shown rasterised ahead.
void DrawWorld(const Object& root, const Rect& view, Vec2 targetSize, bool ahead = false);
// The world as the camera sees it, and the screen's canvases over it. What a picture hides by covering the
// whole screen opaquely is not drawn, but rasterised ahead, to be ready when it is uncovered.
void DrawScreen();

}  // namespace velkaro
