#pragma once

#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Gravecaller: where its victim fell, a zombie rises to fight for the camp.
class Id4WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id4WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "17"}) {}

  void OnKill(DamageContext& hit) override;
};

}  // namespace velkaro
