/*
 * Finds where one group of an SVG drawing really puts its ink: it draws the group to a bitmap,
 * trims the empty border and scales what is left to a world rectangle.
 */
#include "support/drawn_parts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/io/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

namespace velkaro {

Rect InkOf(std::string_view picture, const std::string& id, const Rect& shown) {
  const Picture* part = Picture::FindPart(AssetPath(fmt::format("art/{}.svg", picture)), id);
  EXPECT_NE(part, nullptr) << picture << " has no " << id;
  if (!part) return {};
  // Half size is fine enough for a few pixels on the screen, and quick.
  const glm::ivec2 size = glm::ivec2(part->Size() / 2.0f);
  Bitmap ink = part->Rasterise(size, Picture::Look::Plain);
  const glm::ivec2 topLeft = ink.Trim();
  EXPECT_FALSE(ink.IsEmpty()) << id << " draws nothing in " << picture;
  const Vec2 scale = shown.Size() / Vec2(size);
  const float left = shown.min.x + static_cast<float>(topLeft.x) * scale.x;
  // Bitmap rows count down from the top while the world's y points up, so the offset is taken from
  // shown.max.y: row 10 at a scale of 0.5 lies 5 below the top.
  const float top = shown.max.y - static_cast<float>(topLeft.y) * scale.y;
  return {{left, top - static_cast<float>(ink.size.y) * scale.y},
          {left + static_cast<float>(ink.size.x) * scale.x, top}};
}

std::string Corners(const Rect& rect) {
  return fmt::format("{},{} {},{}", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

}  // namespace velkaro
