#pragma once

#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Harpoon: drives whoever it hits back.
class Id5WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id5WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature,
                                  {.skin = "18", .bullet = "WeaponBulletFeature5", .hasAttackSound = true}) {}

  void OnModifyBulletFlySpeed(HealtherController&, FloatNumeric& speed) override;
  void OnCauseDamageAfter(DamageContext& hit, int) override;

 private:
  // Of the bolt and of its victim, in world units a second.
  float FlySpeed() const;
};

}  // namespace velkaro
