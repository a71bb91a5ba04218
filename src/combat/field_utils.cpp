/*
 * Helpers for the field: finding walkable ground and units, playing skeleton effects, asking what
 * the camera sees and shaping sector colliders. `PlaySkeletonEffect` builds on
 * `CreateSkeletonEffect` and adds the place, the animation and the end of the object's life.
 */
#include "combat/field_utils.h"

#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "night/field/fight_data.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

constexpr float kSampleDistance = 2;
constexpr float kEffectScale = 2;
constexpr std::string_view kSkeletonFolder = "Skeleton/";
constexpr std::string_view kEffectFolder = "Skeleton/Effect/";

}  // namespace

Vec2 GameUtils::SamplePosition(Vec2 pos) { return Navigation().Sample(pos, kSampleDistance).value_or(pos); }

std::vector<Ref<HealtherController>> GameUtils::UnitsInCircle(Vec2 center, float radius, LayerMask layers) {
  std::vector<Ref<HealtherController>> units;
  for (const Ref<Collider>& body : Physics().OverlapCircle(center, radius, layers)) {
    // Bodies that belong to no unit are passed over.
    if (HealtherController* unit = HealtherController::Of(*body)) units.emplace_back(unit);
  }
  return units;
}

Skeleton& GameUtils::CreateSkeletonEffect(std::string_view name) {
  const std::string path = std::string(name.starts_with(kSkeletonFolder) ? "" : kEffectFolder).append(name);
  // The object is named after the last part of the path. Without a slash `rfind` gives `npos`, and
  // adding 1 wraps to 0, so the whole name is kept.
  Object& object = FightData::Instance().Self().AddChild(std::string(name.substr(name.rfind('/') + 1)));
  object.SetScale(kEffectScale);
  Skeleton& effect = object.Add<Skeleton>(path);
  effect.SetSortingOrder(kEffectOrder);
  return effect;
}

Object& GameUtils::PlaySkeletonEffect(std::string_view name, Vec2 pos, std::string_view animName,
                                      int playCount) {
  Skeleton& effect = CreateSkeletonEffect(name);
  Object& object = effect.Self();
  object.SetLocalPosition(pos);
  // A listener is copied for each call, so the count lives outside it.
  const auto passesLeft = std::make_shared<int>(playCount);
  // Loops only if more than one pass is wanted. A count of 3 falls to 2, 1 and 0, and the third
  // pass destroys the object; a count of 0 falls to -1 and never meets the test.
  effect.Play(animName, playCount > 1)->OnComplete.Connect(object, [&object, passesLeft] {
    if (--*passesLeft == 0) object.Destroy();
  });
  return object;
}

Vec2 MyUtil::ScreenLeftBottomWorldPoint() { return Camera::View().min; }

Vec2 MyUtil::ScreenRightTopWorldPoint() { return Camera::View().max; }

// Tests the object's origin, not its outline, so a figure whose origin is just outside does not
// count though part of it may show.
bool MyUtil::IsInScreen(const Object& object) { return Camera::View().Contains(object.Position()); }

void SetSectorPoints(Collider& collider, Vec2 center, Vec2 direction, float radius, float angle) {
  // The shape is laid out from the object's own position: with the object at (3, 1) and the centre
  // at (5, 1), the tip is (2, 0).
  const Vec2 tip = center - collider.Self().Position();
  collider.SetShape(Shape::Polygon(MyUtil::SectorPoints(tip, direction, radius, angle)));
}

}  // namespace velkaro
