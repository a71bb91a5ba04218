#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace velkaro {

// The places to which a chest is moved when it drops on top of another.
class ChestGrid {
 public:
  // Where a chest may lie: clear of the screen's edges and of the controls along them.
  static Rect DropArea(const Rect& view);
  static bool IsFree(const Rect& box, std::span<const Rect> chests);

  ChestGrid(const Rect& area, Vec2 chestSize);

  // The centre of the nearest cell that touches none of the chests; the camp's centre if all do.
  Vec2 NearestFreeCell(Vec2 position, std::span<const Rect> chests) const;

 private:
  std::vector<Rect> _cells;
};

}  // namespace velkaro
