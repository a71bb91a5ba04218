/*
 * Raises a net on four sides of the camp and takes it down after the time in the prop table.
 * OnStart and Finish both rebuild the navigation surface, so that walkers' paths reckon with the
 * net while it stands and forget it afterwards. `_isStanding` tells OnDestroy whether Finish has
 * already done that last rebuild.
 */
#include "skills/props/prop18.h"

#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "night/field/nav_surface.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

struct NetAnims {
  std::string_view rise;
  std::string_view stand;
  std::string_view fall;
};

constexpr NetAnims kAcross{"横向网出现", "横向网静止", "横向网消失"};
constexpr NetAnims kUpAndDown{"竖向网出现", "竖向网静止", "竖向网消失"};
constexpr std::pair<std::string_view, NetAnims> kSides[] = {
    {"Bottom", kAcross}, {"Top", kAcross}, {"Left", kUpAndDown}, {"Right", kUpAndDown}};
constexpr float kFallSeconds = 1;

}  // namespace

void Prop18::OnStart() {
  for (const auto& [side, anims] : kSides) {
    for (const Ref<Skeleton>& piece : Child(side).AllInChildren<Skeleton>()) {
      piece->Play(anims.rise);
      piece->Queue(anims.stand, true);
    }
  }
  _isStanding = true;
  NavSurface::Rebuild();
  After(ParseFloat(Tables().TbProp[kBarrierNet].Param0), &Prop18::Finish);
}

void Prop18::Finish() {
  for (const auto& [side, anims] : kSides) {
    // The colliders must go before the rebuild below, which would otherwise still find the
    // obstacles there.
    Get<Collider>(side).SetEnabled(false);
    for (const Ref<Skeleton>& piece : Child(side).AllInChildren<Skeleton>()) piece->Play(anims.fall);
  }
  _isStanding = false;
  NavSurface::Rebuild();
  // The object stays for one more second, so that the fall can be seen.
  Self().DestroyAfter(kFallSeconds);
}

// A net that the night's end takes away must not leave an unseen wall for the day.
void Prop18::OnDestroy() {
  if (_isStanding && !Scene().IsTearingDown()) NavSurface::Rebuild();
}

}  // namespace velkaro
