/*
 * Hangs an ice effect on a unit and, when told, plays it out and destroys it.
 */
#include "combat/visuals/frozen_anim.h"

#include "combat/field_utils.h"
#include "combat/healther_figure.h"
#include "engine/anim/skeleton.h"

namespace velkaro {

void FrozenAnim::Create(HealtherFigure& unit) {
  Skeleton& ice = GameUtils::CreateSkeletonEffect("冰冻_SkeletonData");
  unit.SetEffectObjectParent(ice.Self());
  ice.Self().SetLocalPosition(kFeet);
  ice.Self().Add<FrozenAnim>();
  ice.Play("on");
  ice.Queue("sustained", true);
}

void FrozenAnim::Off() {
  Self().DestroyAfter(Get<Skeleton>().Play("off")->Length());
  // Detaches just this behaviour; the ice object stays until its clip has ended.
  Remove();
}

}  // namespace velkaro
