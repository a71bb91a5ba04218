#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace velkaro {

class Object;

// What shows where nothing is drawn.
constexpr Color kScreenGround = Color::Rgb(0x0E1220);

// These go between `Graphics::BeginFrame` and `EndFrame`.
void DrawWorld(const Object& root, const Rect& view, Vec2 targetSize);
// The world as the camera sees it, and the screen's canvases over it.
void DrawScreen();

}  // namespace velkaro
