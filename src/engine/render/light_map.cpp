/*
 * Works out a frame's lamp light on a coarse grid, then blends it with the ambient for a point on
 * the screen. The constructor derives the darkness first, since the ambients and the grid depend
 * on it, and lets `Add` sum the lamps into the cells. `At` interpolates between four cells and
 * picks the ambient by lighting kind.
 */
#include "engine/render/light_map.h"

#include <algorithm>

#include "engine/core/numbers.h"

namespace velkaro {
namespace {

constexpr float kCellInUnits = 0.2f;
constexpr Color kDeepNight = Color::Rgb(0x2F49A6);
// A light that has lost this much of its brightness is full night.
constexpr float kNightLoss = 0.45f;

}  // namespace

// An ambient averaging 0.82 gives a darkness of 0.18 / 0.45 = 0.4; 0.55 or less gives 1.
LightMap::LightMap(Color ambient, const std::vector<const Lamp*>& lamps, const Affine& worldToScreen,
                   Vec2 screenSize)
    : _ambient(ambient.WithAlpha(1)),
      _darkness(std::clamp((1 - (ambient.r + ambient.g + ambient.b) / 3) / kNightLoss, 0.0f, 1.0f)),
      _cellSize(kCellInUnits * worldToScreen.MaxScale()),
      _columns(CeilToInt(screenSize.x / _cellSize) + 2),
      _rows(CeilToInt(screenSize.y / _cellSize) + 2) {
  _groundAmbient = Lerp(_ambient, kDeepNight, _darkness * 0.85f);
  _figureAmbient = Lerp(_ambient, kWhite, _darkness * 0.36f);
  // The cells stay empty by day, which `At` takes as plain white.
  if (_darkness == 0) return;
  _cells.assign(static_cast<size_t>(_columns * _rows), kClear);
  for (const Lamp* lamp : lamps) Add(*lamp, worldToScreen);
}

Color LightMap::At(Vec2 screenPoint, Lighting lighting) const {
  if (_cells.empty() || lighting == Lighting::Unlit) return kWhite;
  // Stopping two short of the count keeps the neighbours at +1 inside the grid: of 12 columns, the
  // last pair read is 10 and 11.
  const Vec2 place = glm::clamp(screenPoint / _cellSize, Vec2(0), Vec2(_columns - 2, _rows - 2));
  const Vec2 within = glm::fract(place);
  const Color* cell = &_cells[static_cast<size_t>(FloorToInt(place.y) * _columns + FloorToInt(place.x))];
  const Color sum =
      Lerp(Lerp(cell[0], cell[1], within.x), Lerp(cell[_columns], cell[_columns + 1], within.x), within.y);
  const Color dark = lighting == Lighting::Ground   ? _groundAmbient
                     : lighting == Lighting::Figure ? _figureAmbient
                                                    : _ambient;
  // Dividing by the summed strength gives the lamps' weighted mean colour, so overlapping pools
  // mix rather than overshoot.
  return sum.a > 0 ? Lerp(dark, sum * (1 / sum.a), std::min(sum.a, 1.0f) * _darkness) : dark;
}

void LightMap::Add(const Lamp& lamp, const Affine& worldToScreen) {
  // The field is seen at a slant, so a pool is wider than it is high.
  const Vec2 radii = Vec2(1, 0.72f) * lamp.Radius() / kCellInUnits;
  const Vec2 center = worldToScreen * lamp.Self().Position() / _cellSize;
  const Color color = lamp.GetColor();
  for (int y = std::max(0, CeilToInt(center.y - radii.y)); y < std::min(_rows, CeilToInt(center.y + radii.y));
       ++y) {
    for (int x = std::max(0, CeilToInt(center.x - radii.x));
         x < std::min(_columns, CeilToInt(center.x + radii.x)); ++x) {
      const float strength = 1 - glm::smoothstep(0.35f, 1.0f, Length((Vec2(x, y) - center) / radii));
      Color& cell = _cells[static_cast<size_t>(y * _columns + x)];
      cell = cell + color.WithAlpha(1) * (strength * color.a);
    }
  }
}

}  // namespace velkaro
