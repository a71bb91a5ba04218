#pragma once

#include <limits>
#include <ranges>
#include <string>
#include <string_view>

#include "config/rows_fwd.h"
#include "engine/core/math.h"

// The numbers and placements that the whole game leans on. More of `GameUtils` is in run_rules.h and
// param_show.h.
namespace velkaro::GameUtils {

// The online board of days survived.
inline constexpr std::string_view LeaderboardIdDay = "Day3";
// Half the height that the camera sees, in world units.
inline constexpr float kCameraHalfHeight = 5.4f;

// Every build has the rewarded videos and the gift codes.
constexpr bool IsMobile() { return true; }

// The damage of one hit: at least 1, whatever the defence.
float CalDamage(float attack, float defense);
// The tables give lengths in pixels of the 1920x1080 design.
float ConvertPxToUnit(float px);
int ConvertUnitToPx(float unit);
// A share of a whole number; halves go to the even neighbour.
int PercentCal(int value, float share);

// Reaches only as far as the square root of `radius`.
Vec2 RandomPosInCircle(Vec2 center, float radius);
// A point in both shapes. When they do not meet, it is still some finite point.
Vec2 RandomPosInCircleAndRect(Vec2 center, float radius, const Rect& rect);
// A value in both [a1, a2] and [b1, b2]; the larger lower bound when they hardly overlap.
float RandomInteractRangeValue(float a1, float a2, float b1, float b2);

// The nearest of some pointers or handles that pass the filter, the first of equals; empty when there is
// none.
template <class List, class Position, class Filter>
std::ranges::range_value_t<List> FindMinDistance(const List& items, Vec2 from, Position positionOf,
                                                 Filter filter) {
  std::ranges::range_value_t<List> nearest{};
  float least = std::numeric_limits<float>::max();
  for (const auto& item : items) {
    if (!filter(item)) continue;
    if (const float distance = Distance(positionOf(item), from); distance < least) {
      least = distance;
      nearest = item;
    }
  }
  return nearest;
}
template <class List, class Position>
auto FindMinDistance(const List& items, Vec2 from, Position positionOf) {
  return FindMinDistance(items, from, positionOf, [](const auto&) { return true; });
}

// The paths of pictures.
std::string WeaponIcon(std::string_view weaponId);
std::string RoleIcon(std::string_view roleId);
// The largest size of a picture's shape that fits into a square.
Vec2 FitInSquare(Vec2 pictureSize, float side);

}  // namespace velkaro::GameUtils
