/*
 * Converts between world units and screen pixels through one view rectangle, and has Graphics draw
 * the screen or a part of the world into the one bitmap that both pictures share.
 */
#include "engine/render/camera.h"

#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/render/graphics.h"
#include "engine/render/scene_drawing.h"

namespace velkaro {

Rect Camera::View() {
  const Vec2 size = Screen().Size();
  // A screen of 1920 by 1080 shows 19.2 by 10.8 units.
  return Rect::Around(Vec2(0), Vec2(size.x / size.y, 1) * (2 * kHalfHeight));
}

Vec2 Camera::ToScreen(Vec2 world) {
  const Rect view = View();
  return (world - view.min) / view.Size() * Screen().Size();
}

Vec2 Camera::ToWorld(Vec2 screen) { return View().At(screen / Screen().Size()); }

const Bitmap& Camera::Screenshot() {
  return Service<Graphics>().DrawToBitmap(Screen().Size(), kScreenGround, DrawScreen);
}

const Bitmap& Camera::Photograph(const Object& root, const Rect& view, glm::ivec2 size) {
  return Service<Graphics>().DrawToBitmap(size, kClear, [&] { DrawWorld(root, view, size); });
}

}  // namespace velkaro
