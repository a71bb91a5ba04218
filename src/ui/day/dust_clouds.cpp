/*
 * Sends clouds across the camp view from left to right at random heights, speeds and intervals.
 * Schedule starts a timer, the timer creates one cloud, and that cloud's creation starts the timer
 * again, so the chain runs until Clear cancels it. The wait counts from a cloud's start and not
 * from its end, so several can be in view at once.
 */
#include "ui/day/dust_clouds.h"

#include "config/global_keys.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "night/walkers/feng_sha_group.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr int kShapeCount = 6;
// In world units: how far outside the screen a cloud begins and ends, and how far it keeps from the top and
// the bottom.
constexpr float kRunUp = 6;
constexpr float kEdgeMargin = 3;

float UnitsPerSecond(IntKey speed) { return GameUtils::ConvertPxToUnit(static_cast<float>(Global(speed))); }

}  // namespace

void DustClouds::Schedule() {
  const float gap = Random().Range(GlobalSeconds(kDustCloudGapMin), GlobalSeconds(kDustCloudGapMax));
  _next.Start(gap, {this, &DustClouds::ShowFengSha});
}

void DustClouds::Clear() {
  // Everything under the shared group goes, so nothing that must outlive the clouds belongs there.
  FengShaGroup::Instance().Self().DestroyChildren();
  _next.Cancel();
}

void DustClouds::ShowFengSha() {
  const float speed = Random().Range(UnitsPerSecond(kDustCloudSpeedMin), UnitsPerSecond(kDustCloudSpeedMax));
  const int shape = Random().RangeInclusive(1, kShapeCount);
  const Rect view = Camera::View();
  const float y = Random().Range(view.min.y + kEdgeMargin, view.max.y - kEdgeMargin);
  const Vec2 from{view.min.x - kRunUp, y};
  const Vec2 to{view.max.x + kRunUp, y};

  Object& cloud = Instantiate(fmt::format("Prefabs/Game/Effect/FengSha/FengSha{}", shape),
                              FengShaGroup::Instance().Self(), from);
  // Dividing distance by speed keeps the pace the same on any screen width, and needs a speed
  // above zero. A view from -10 to 10 gives a path from -16 to 16: 32 units, or 16 s at 2 units a
  // second.
  TweenMove(cloud, to, Distance(from, to) / speed).SetEase(Ease::Linear).OnComplete(&cloud, &Object::Destroy);
  Schedule();
}

}  // namespace velkaro
