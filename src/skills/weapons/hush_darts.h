#pragma once

#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Hush Darts: the zombies around each hit lose their skills for a while.
class Id16WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id16WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "22", .bullet = "WeaponBulletFeature16"}) {}

  void OnInit(HealtherController& controller) override;
  void OnCauseDamageAfter(DamageContext& hit, int) override;
};

}  // namespace velkaro
