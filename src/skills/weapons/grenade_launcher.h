#pragma once

#include "engine/scene/behaviour.h"
#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Grenade Launcher: lobs a grenade at random every few seconds, zombies or not.
class Id11WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id11WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "12"}) {}

  void OnInit(HealtherController& controller) override;
  void SetEnable(HealtherController& controller, bool enable) override;
};

// Throws the grenades while it is enabled.
class Id11WeaponFeatureSkillComponent : public Behaviour {
 public:
  void Set(HealtherController& controller, const WeaponFeatureInst& feature);

 private:
  void OnEnable() override;
  void OnDisable() override { _throws.Cancel(); }

  void Trigger();

  Ref<HealtherController> _healtherController;
  WeaponFeatureInst _featureInst;
  // As it was when the fight began.
  float _weaponAttack = 0;
  Timer _throws;
};

}  // namespace velkaro
