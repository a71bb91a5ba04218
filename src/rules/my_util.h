#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

// Random picks, plane geometry and percentages. Draws come from the general stream; angles are degrees,
// anticlockwise.
namespace velkaro::MyUtil {

// Gives the element type's empty value when no weight is hit, as when all are 0.
template <class List, class Weight>
std::ranges::range_value_t<List> RandomByWeight(const List& list, Weight weightOf) {
  float sum = 0;
  for (const auto& element : list) sum += std::invoke(weightOf, element);
  float left = Random().Value() * sum;
  for (const auto& element : list) {
    const float weight = std::invoke(weightOf, element);
    if (left < weight) return element;
    left -= weight;
  }
  return {};
}

template <class T>
struct Weighted {
  T value{};
  float weight = 0;
};

// RandomByWeight<ItemType>({{ItemType::Food, 3}, {ItemType::Prop, 1}})
template <class T>
T RandomByWeight(std::initializer_list<Weighted<T>> choices) {
  return RandomByWeight(choices, &Weighted<T>::weight).value;
}

// Up to `count` different elements, in the order drawn.
template <class T>
std::vector<T> RandomElements(std::vector<T> pool, int count) {
  std::vector<T> drawn;
  for (; count > 0 && !pool.empty(); --count) {
    const auto pick = pool.begin() + Random().Range(0, static_cast<int>(pool.size()));
    drawn.push_back(std::move(*pick));
    pool.erase(pick);
  }
  return drawn;
}

// Splits an amount into `typeCount` shares, the earlier ones larger as a rule.
std::vector<int> RandomDistribution(int typeCount, int distributionCount);
Vec2 RandomPosInRect(const Rect& rect);
// A point `offset` beyond one of the edges of the view.
Vec2 RandomPosOutScreen(const Rect& view, float offset);

// The directions of a fan of shots: straight on, then `angle` further to the left and to the right in turn.
std::vector<Vec2> Shoot(Vec2 direction, int num, float angle);
// `angle` is the sector's whole width. Its edges are inside.
bool IsInSector(Vec2 target, Vec2 origin, Vec2 direction, float radius, float angle);
// A sector as a polygon: its centre, then its arc every 30 degrees. The length of `direction` scales the
// radius.
std::vector<Vec2> SectorPoints(Vec2 center, Vec2 direction, float radius, float angle);
Vec2 RotatePointAroundPivot(Vec2 point, Vec2 pivot, float angle);
// The rotation that turns a picture's right side, or its top, towards the target.
float RotationRightPic(Vec2 target, Vec2 from);
float RotationUpPic(Vec2 target, Vec2 from);
// The centres of the cells that cover a box, column by column.
std::vector<Vec2> DistributeInBox(const Rect& box, float itemWidth, float itemHeight);

// 0.125 is "12%".
std::string ToPercentShow(float share);
// 0.125 is "12.5%".
std::string ToPercentShow2(float share);
// Logs an error and gives 0 for a text that is no percentage.
float PercentShowToFloat(std::string_view percent);

}  // namespace velkaro::MyUtil
