#pragma once

#include "engine/scene/behaviour.h"
#include "rules/healther.h"
#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Delayed Regards: each shot leaves a charge that goes off a moment later.
class Id12WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id12WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(
            feature, {.skin = "20", .bullet = "WeaponBulletFeature12", .hasAttackSound = true}) {}

  void OnCauseDamageAfter(DamageContext& hit, int) override;
};

// That charge. It stays where the shot landed.
class WeaponFeature12Explosion : public Behaviour {
 public:
  WeaponFeature12Explosion(HealtherPtr shooter, const WeaponFeatureInst& feature)
      : _survivorInst(std::move(shooter)), _featureInst(feature) {}

 private:
  void OnStart() override;
  void Explode();

  HealtherPtr _survivorInst;
  WeaponFeatureInst _featureInst;
};

}  // namespace velkaro
