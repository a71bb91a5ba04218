/*
 * Cuts an area into overlapping chest-sized cells once, at construction, and later searches them
 * for the free cell nearest to a point. The chests already lying there are passed in with each
 * search, so the grid never goes stale.
 */
#include "night/chests/chest_grid.h"

#include <algorithm>
#include <limits>

namespace velkaro {
namespace {

constexpr Insets kScreenMargin{.top = 1.5f, .right = 2, .bottom = 2.5f, .left = 2};
constexpr float kCellOverlap = 0.2f;

}  // namespace

Rect ChestGrid::DropArea(const Rect& view) {
  return {view.min + Vec2(kScreenMargin.left, kScreenMargin.bottom),
          view.max - Vec2(kScreenMargin.right, kScreenMargin.top)};
}

bool ChestGrid::IsFree(const Rect& box, std::span<const Rect> chests) {
  return std::ranges::none_of(chests, [&](const Rect& chest) { return chest.Overlaps(box); });
}

ChestGrid::ChestGrid(const Rect& area, Vec2 chestSize) {
  const Vec2 step = chestSize - kCellOverlap;
  // Without a positive step the loops below would never end; the grid stays empty and
  // `NearestFreeCell` returns zero.
  if (step.x <= 0 || step.y <= 0) return;
  for (Vec2 corner = area.min; corner.x < area.max.x; corner.x += step.x) {
    for (corner.y = area.min.y; corner.y < area.max.y; corner.y += step.y) {
      // A chest 1 wide gives a step of 0.8, so the first cell spans -0.1 to 0.9 from the area's
      // edge and the next 0.7 to 1.7.
      _cells.push_back(Rect::Around(corner + step / 2.0f, chestSize));
    }
  }
}

Vec2 ChestGrid::NearestFreeCell(Vec2 position, std::span<const Rect> chests) const {
  Vec2 nearest{0};
  float least = std::numeric_limits<float>::max();
  for (const Rect& cell : _cells) {
    // Zero anywhere inside a cell; on a tie the earlier cell is kept.
    const float distance = Distance(glm::clamp(position, cell.min, cell.max), position);
    if (distance < least && IsFree(cell, chests)) {
      least = distance;
      nearest = cell.Center();
    }
  }
  return nearest;
}

}  // namespace velkaro
