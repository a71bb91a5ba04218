#pragma once

#include "config/rows_fwd.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

struct WeaponFeatureInst;

// What a weapon's feature does at its level: the kit's `<FeatureCard>`. (ShengHua: features are to weapons
// what mutations are to survivors.)
class ShengHuaCont : public Behaviour {
 public:
  void Set(const WeaponFeatureInst& inst);
  void Set(const cfg::WeaponFeature& feature, int level);
};

}  // namespace velkaro
