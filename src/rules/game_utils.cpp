/*
 * Holds arithmetic for damage, pixel conversion, random placement and picture sizes. `CalDamage`
 * turns defence into a percentage cut and a flat one. Placement in a circle and a rectangle goes
 * through `Overlap`, which fixes one coordinate, finds how wide the circle is there, and draws the
 * other within both shapes.
 */
#include "rules/game_utils.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "rules/my_helper.h"
#include "rules/table_helper.h"

namespace velkaro::GameUtils {
namespace {

constexpr float kDesignHalfHeight = 540;
// 540 / 5.4 makes 100 pixels to a unit.
constexpr float kPixelsPerUnit = kDesignHalfHeight / kCameraHalfHeight;

constexpr int kX = 0;
constexpr int kY = 1;

// Draws a point in the overlap of a circle and a rectangle, one axis after the other.
struct Overlap {
  Vec2 center;
  float radius;
  Rect rect;

  bool RectSpans(int axis, float value) const { return value >= rect.min[axis] && value <= rect.max[axis]; }

  // Half the circle's width where it meets a line across the axis; 0 when it misses.
  float HalfChord(int axis, float line) const {
    const float offset = line - center[axis];
    return std::sqrt(std::max(0.0f, radius * radius - offset * offset));
  }

  float Draw(int axis, float reach) const {
    return RandomInteractRangeValue(center[axis] - reach, center[axis] + reach, rect.min[axis],
                                    rect.max[axis]);
  }

  Vec2 PointAt(int axis, float value) const {
    Vec2 point{value};
    // `1 - axis` is the other axis, so the given value stays fixed and only its partner is drawn.
    point[1 - axis] = Draw(1 - axis, HalfChord(axis, value));
    return point;
  }

  // For an edge that runs along the axis: a point on the centre's side of where the circle crosses it.
  std::optional<Vec2> PointByEdge(int axis, float edge) const {
    const float half = HalfChord(1 - axis, edge);
    if (half <= 0) return std::nullopt;
    // Centre (0, 0), radius 5 and a rectangle with x from 1 to 10 and its top edge at y = -3 give
    // half = 4. The crossing at 4 is on the edge, so x is drawn from 1 to 4, and y then from the
    // chord at that x.
    for (const float crossing : {center[axis] + half, center[axis] - half}) {
      if (!RectSpans(axis, crossing)) continue;
      return PointAt(axis, crossing > center[axis] ? Random().Range(rect.min[axis], crossing)
                                                   : Random().Range(crossing, rect.max[axis]));
    }
    return std::nullopt;
  }
};

}  // namespace

float CalDamage(float attack, float defense) {
  const float base = Global(kArmourLogBase) + defense / Global(kArmourPerLogBase);
  // Dividing two natural logarithms gives the logarithm to `base`, which is read as a percentage.
  const auto percentLetThrough = static_cast<float>(
      std::log(static_cast<double>(Global(kArmourLogArgument))) / std::log(static_cast<double>(base)));
  // A result of 75 stops a share of 0.25; one above 100 stops nothing, rather than adding damage.
  const float shareStopped = MyHelper::RoundToHundredths(std::max(0.0f, (100 - percentLetThrough) / 100));
  const float pointsStopped = MyHelper::RoundToHundredths(defense / Global(kArmourPerFlatPoint));
  // The share comes off before the points: attack 100, share 0.25 and 5 points leave 70.
  return std::max(1.0f, (1 - shareStopped) * attack - pointsStopped);
}

float ConvertPxToUnit(float px) { return px / kPixelsPerUnit; }

int ConvertUnitToPx(float unit) { return SaturateToInt(kPixelsPerUnit * unit); }

int PercentCal(int value, float share) { return RoundToInt(static_cast<float>(value) * share); }

Vec2 RandomPosInCircle(Vec2 center, float radius) {
  const float distance = std::sqrt(Random().Range(0.0f, radius));
  const float angle = Random().Range(0.0f, 2 * kPi);
  return center + distance * Vec2{std::cos(angle), std::sin(angle)};
}

Vec2 RandomPosInCircleAndRect(Vec2 center, float radius, const Rect& rect) {
  constexpr Vec2 kLastResort{1, 1};
  const Overlap overlap{center, radius, rect};
  // The centre is level with the rectangle on x, so y may use the full radius, and x then follows
  // from the chord at that y.
  if (overlap.RectSpans(kX, center.x)) return overlap.PointAt(kY, overlap.Draw(kY, radius));
  if (overlap.RectSpans(kY, center.y)) return overlap.PointAt(kX, overlap.Draw(kX, radius));
  // From here the centre lies off a corner. The first edge with a crossing inside the rectangle
  // decides, and `kLastResort` stands in when there is none.
  if (const auto point = overlap.PointByEdge(kX, rect.max.y)) return *point;
  if (const auto point = overlap.PointByEdge(kX, rect.min.y)) return *point;
  return overlap.PointByEdge(kY, rect.min.x).value_or(kLastResort);
}

float RandomInteractRangeValue(float a1, float a2, float b1, float b2) {
  constexpr float kNarrowest = 0.01f;
  const float lo = std::max(a1, b1);
  const float hi = std::min(a2, b2);
  // Ranges that lie apart give a negative width and end here too: [0, 2] and [5, 9] give 5.
  return hi - lo >= kNarrowest ? Random().Range(lo, hi) : lo;
}

std::string WeaponIcon(std::string_view weaponId) {
  return TableHelper::InventoryIcon(Tables().TbWeapon[weaponId].Icon);
}

std::string RoleIcon(std::string_view roleId) {
  return TableHelper::InventoryIcon(Tables().TbRole[roleId].Icon);
}

Vec2 FitInSquare(Vec2 pictureSize, float side) {
  // A 200 by 100 picture in a side of 50 becomes 50 by 25.
  if (pictureSize.x > pictureSize.y) return {side, side * pictureSize.y / pictureSize.x};
  // A picture with no height takes the whole square, which avoids a division by zero.
  return {pictureSize.y > 0 ? side * pictureSize.x / pictureSize.y : side, side};
}

}  // namespace velkaro::GameUtils
