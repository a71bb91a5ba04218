#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/light.h"

namespace velkaro {

// The light of one frame, worked out on a coarse grid over the screen.
class LightMap {
 public:
  // Daylight.
  LightMap() = default;
  LightMap(Color ambient, const std::vector<const Lamp*>& lamps, const Affine& worldToScreen,
           Vec2 screenSize);

  // From 0 by day to 1 at night.
  float Darkness() const { return _darkness; }
  // In screen pixels.
  float CellSize() const { return _cellSize; }
  Color At(Vec2 screenPoint, Lighting lighting) const;

 private:
  void Add(const Lamp& lamp, const Affine& worldToScreen);

  Color _ambient;
  Color _groundAmbient;
  Color _figureAmbient;
  float _darkness = 0;
  float _cellSize = 1;
  int _columns = 0;
  int _rows = 0;
  // The lamps' colours, each multiplied by its strength, with the sum of the strengths for alpha.
  std::vector<Color> _cells;
};

}  // namespace velkaro
