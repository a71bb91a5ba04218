#pragma once

#include "engine/physics/collider.h"
#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Spec-Ops Bayonet: a blade that circles its bearer and stabs on its own.
class Id14WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id14WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "21"}) {}

  void OnInit(HealtherController& controller) override;
};

// That blade. Nothing switches it off, but it does no harm while the survivor is disarmed.
class WeaponFeature14Component : public Behaviour, public TriggerListener {
 public:
  void Set(HealtherController& controller, const WeaponFeatureInst& feature);

 private:
  void OnTriggerEnter(Collider&) override { CheckAttack(); }

  void CheckAttack();
  void TriggerDamage();
  void OnAttackReady();

  Ref<Object> _effectObj;
  Ref<HealtherController> _healtherController;
  WeaponFeatureInst _featureInst;
  bool _isAttackReady = true;
};

}  // namespace velkaro
