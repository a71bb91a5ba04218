#pragma once

#include "combat/skills/cool_down_skill_component.h"
#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Quake Hammer: every few seconds its bearer strikes the ground, and stuns the zombies around.
class Id7WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id7WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "10"}) {}

  void OnInit(HealtherController& controller) override;
  void SetEnable(HealtherController& controller, bool enable) override;
};

// Waits for a zombie to come near, and then sends out the shock wave.
class Id7WeaponFeatureSkillComponent : public CoolDownSkillComponent {
 public:
  void Set(HealtherController& controller, const WeaponFeatureInst& feature);

 private:
  bool OnTriggerSkill() override;
  void TriggerImpl();
  float Radius() const;

  WeaponFeatureInst _featureInst;
};

}  // namespace velkaro
