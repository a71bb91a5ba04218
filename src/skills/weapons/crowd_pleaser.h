#pragma once

#include "engine/scene/behaviour.h"
#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Crowd Pleaser: the more zombies there are on the field, the stronger the weapon.
class Id8WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id8WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "19"}) {}

  void OnInit(HealtherController& controller) override;
  void OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& attack) override;
};

// The glow on that weapon's muzzle, which swells with the horde.
class WeaponFeature8Component : public Behaviour {
 public:
  void Set(HealtherController& controller, const WeaponFeatureInst& feature);

 private:
  void OnStart() override;
  void OnAfterAnimation() override;
  void OnDestroy() override;

  void FollowHorde();

  Ref<Object> _effectObj;
  WeaponFeatureInst _featureInst;
  Ref<HealtherController> _healtherController;
  Timer _refresh;
};

}  // namespace velkaro
