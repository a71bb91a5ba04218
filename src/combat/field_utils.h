#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"

namespace velkaro {

class Collider;
class HealtherController;
class Object;
class Skeleton;

// Sorting orders on the field, above the figures' 0.
inline constexpr int kEffectOrder = 10;
// Where a figure touches the ground, from its origin.
inline constexpr Vec2 kFeet{0, -0.5f};

// The part of `GameUtils` that needs the field.
namespace GameUtils {

// The nearest walkable point within 2 units, or else the point itself.
Vec2 SamplePosition(Vec2 pos);
// The units whose bodies lie on these layers and touch the circle, the dying among them.
std::vector<Ref<HealtherController>> UnitsInCircle(Vec2 center, float radius, LayerMask layers);

// A skeleton under the night's root, at twice its size and not yet playing. `name` is a whole path, which
// begins with "Skeleton/", or the name of one in "Skeleton/Effect/".
Skeleton& CreateSkeletonEffect(std::string_view name);
// It destroys itself after `playCount` passes. With a count below 1 it plays once and stays.
Object& PlaySkeletonEffect(std::string_view name, Vec2 pos, std::string_view animName = "on",
                           int playCount = 1);

// Takes a behaviour off its object, if there is one.
template <class T>
void CheckDestoryComponent(const Ref<T>& behaviour) {
  if (behaviour) behaviour->Remove();
}

}  // namespace GameUtils

// The part of `MyUtil` that needs the camera.
namespace MyUtil {

Vec2 ScreenLeftBottomWorldPoint();
Vec2 ScreenRightTopWorldPoint();
// The edges count.
bool IsInScreen(const Object& object);

}  // namespace MyUtil

// Makes the collider a slice of pie (see `MyUtil::SectorPoints`) whose tip is a point in the world. Its
// object must be neither turned nor scaled.
void SetSectorPoints(Collider& collider, Vec2 center, Vec2 direction, float radius, float angle);

}  // namespace velkaro
