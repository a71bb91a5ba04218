#pragma once

#include "engine/scene/behaviour.h"
#include "rules/healther.h"
#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Rail Beam: in place of a bullet, a beam that goes through every zombie in line.
class Id10WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id10WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "16"}) {}

  void OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& attack) override;
  bool OnFire(HealtherController& controller, Healther& from, Healther& to) override;
};

// That beam. It follows the muzzle and the target while it builds up, strikes once, and fades.
class Id10WeaponFeatureComponent : public Behaviour {
 public:
  // Both are in the scene.
  void SetTarget(HealtherPtr from, HealtherPtr target);

 private:
  void OnFrame() override { Aim(); }

  void Aim();
  void FadeTo(float alpha);
  void CauseDamage();

  HealtherPtr _from;
  HealtherPtr _target;
  Ref<HealtherController> _fromController;
};

}  // namespace velkaro
