/*
 * Draws random shares and points, works out fans, sectors and rotations, and converts between
 * shares and percentage texts. The functions keep no state of their own, but the random ones
 * advance a shared stream, so an added draw changes the results that follow it.
 */
#include "rules/my_util.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace velkaro::MyUtil {
namespace {

constexpr float kArcStep = 30;
// Keeps a target that stands exactly on a sector's edge from falling out by rounding.
constexpr float kAngleTolerance = 1e-4f;

float AngleBetween(Vec2 a, Vec2 b) {
  constexpr float kNoLength = 1e-15f;
  // A vector of no length has no direction. Answering 0 puts a target that stands on the origin
  // inside the sector.
  if (Length(a) * Length(b) < kNoLength) return 0;
  // Cross and dot product together need no unit vectors and stay exact for small angles. The
  // result runs from 0 to 180, whichever side the target is on.
  return Degrees(std::atan2(std::abs(a.x * b.y - a.y * b.x), glm::dot(a, b)));
}

}  // namespace

std::vector<int> RandomDistribution(int typeCount, int distributionCount) {
  std::vector<int> shares;
  int left = std::max(distributionCount, 0);
  for (int slot = 1; slot <= typeCount; ++slot) {
    // The last slot takes what is left, so the shares add up to the amount: 10 in three slots may
    // draw 4, then 5, and leave 1. Once nothing is left, the remaining slots get 0.
    shares.push_back(left == 0 || slot == typeCount ? left : Random().Range(1, left));
    left -= shares.back();
  }
  return shares;
}

Vec2 RandomPosInRect(const Rect& rect) {
  const float x = Random().Range(rect.min.x, rect.max.x);
  return {x, Random().Range(rect.min.y, rect.max.y)};
}

Vec2 RandomPosOutScreen(const Rect& view, float offset) {
  const Rect outer = view.Grown(offset);
  // The upper bound is left out, so 0 to 3 give each edge the same chance, however long it is.
  switch (Random().Range(0, 4)) {
    case 0: return {Random().Range(view.min.x, view.max.x), outer.max.y};
    case 1: return {Random().Range(view.min.x, view.max.x), outer.min.y};
    case 2: return {outer.min.x, Random().Range(view.min.y, view.max.y)};
    default: return {outer.max.x, Random().Range(view.min.y, view.max.y)};
  }
}

std::vector<Vec2> Shoot(Vec2 direction, int num, float angle) {
  std::vector<Vec2> directions;
  for (int shot = 0; shot < num; ++shot) {
    // Five shots at 10 degrees turn by 0, 10, -10, 20 and -20. An even number leaves one more shot
    // on the left.
    const int steps = shot % 2 == 1 ? (shot + 1) / 2 : -shot / 2;
    directions.push_back(Rotated(direction, static_cast<float>(steps) * angle));
  }
  return directions;
}

bool IsInSector(Vec2 target, Vec2 origin, Vec2 direction, float radius, float angle) {
  return Distance(origin, target) <= radius &&
         AngleBetween(direction, target - origin) <= angle / 2 + kAngleTolerance;
}

std::vector<Vec2> SectorPoints(Vec2 center, Vec2 direction, float radius, float angle) {
  std::vector<Vec2> points{center};
  // The extra degree keeps the far edge: a sector of 90 gets points at 0, 30, 60 and 90, where a
  // bare `swept < angle` would stop at 60.
  for (float swept = 0; swept < angle + 1; swept += kArcStep) {
    points.push_back(center + Rotated(direction, swept - angle / 2) * radius);
  }
  return points;
}

Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float angle) {
  return pivot + Rotated(point - pivot, angle);
}

float RotationRightPic(Vec2 target, Vec2 from) { return AngleOf(target - from); }

// A picture's top already points to 90 degrees, so a target straight above needs a rotation of 0.
float RotationUpPic(Vec2 target, Vec2 from) { return RotationRightPic(target, from) - 90; }

std::vector<Vec2> DistributeInBox(const Rect& box, float itemWidth, float itemHeight) {
  // A step of 0 or less would keep the loops below from ending.
  if (itemWidth <= 0 || itemHeight <= 0) throw Error("Cells of no size cannot cover a box");
  std::vector<Vec2> centres;
  // Cells start at the lower corner and may stick out at the far side: a width of 10 with items of
  // 4 gives centres at 2, 6 and 10.
  for (float x = box.min.x; x < box.max.x; x += itemWidth) {
    for (float y = box.min.y; y < box.max.y; y += itemHeight) {
      centres.emplace_back(x + itemWidth / 2, y + itemHeight / 2);
    }
  }
  return centres;
}

std::string ToPercentShow(float share) { return fmt::format("{}%", RoundToInt(share * 100)); }

std::string ToPercentShow2(float share) { return FormatShort(share * 100) + "%"; }

float PercentShowToFloat(std::string_view percent) {
  const std::string number = ReplaceAll(percent, "%", "");
  // "12.5%" and "12.5" both give 0.125.
  if (const auto value = TryParseFloat(number)) return *value / 100;
  LogError("Invalid percentage format: {}", number);
  return 0;
}

}  // namespace velkaro::MyUtil
