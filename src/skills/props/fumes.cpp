#include "skills/props/fumes.h"

#include "combat/field_utils.h"
#include "combat/healther_figure.h"
#include "engine/anim/skeleton.h"

namespace velkaro {

void Fumes::Wrap(HealtherFigure& unit) const {
  if (unit.HasEffectObject(objectName)) return;
  Skeleton& smoke = GameUtils::CreateSkeletonEffect("烟雾_SkeletonData");
  smoke.Play(loopAnim, true);
  smoke.Self().SetName(std::string(objectName));
  unit.SetEffectObjectParent(smoke.Self());
  smoke.Self().SetLocalPosition(kFeet);
}

void Fumes::Disperse(HealtherFigure& unit) const {
  const Ref<Object> smoke = unit.GetEffectObject(objectName);
  if (!smoke) return;
  // It gives up its name, so that a dose that comes while it clears gets fumes of its own.
  smoke->SetName("Clearing");
  smoke->DestroyAfter(smoke->Get<Skeleton>().Play(closingAnim)->Length());
}

}  // namespace velkaro
