#pragma once

// The weapon features that only adjust numbers, bullets or single hits.

#include "skills/weapons/weapon_feature_skill_handler.h"

namespace velkaro {

// Accelerator: less time between attacks.
class Id1WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id1WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.bullet = "WeaponBulletSpeed", .meleeAnim = "Melee attack2"}) {}

  void OnModifyAttackCd(Healther&, FloatNumeric& seconds) override;
};

// Heavy Hitter: a stronger weapon.
class Id2WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id2WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.bullet = "WeaponBulletFeature2", .meleeAnim = "Melee attack3"}) {
  }

  void OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& attack) override;
};

// Bonebreaker: each blow takes a share off its victim's attack, for good.
class Id3WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id3WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature,
                                  {.skin = "9", .meleeAnim = "Melee attack4", .hasAttackSound = true}) {}

  void OnCauseDamageAfter(DamageContext& hit, int) override;
};

// Pocket Singularity: now and then a shot is several times as strong.
class Id6WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id6WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.bullet = "WeaponBulletFeature6", .hasAttackSound = true}) {}

  float OnModifyAttack2(DamageContext& hit, float attack) override;
};

// Hand Cannon: a much stronger weapon, whose bearer is hurt more by blows.
class Id9WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id9WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "11", .bullet = "WeaponBulletFeature9"}) {}

  void OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& attack) override;
  void OnDamage(DamageContext& hit) override;
};

// Ricochet: bullets jump on to other zombies.
class Id13WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id13WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.bullet = "WeaponBulletFeature13"}) {}

  void OnInitWeaponBullet(HealtherController&, WeaponBullet& bullet) override;
  void OnDamage(DamageContext&) override;
};

// Heavy Repeater: shoots faster, and slows its bearer down.
class Id15WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id15WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "13"}) {}

  void OnInit(HealtherController& controller) override;
  void OnModifyAttackCd(Healther&, FloatNumeric& seconds) override;
  void OnModifyMoveSpeed(HealtherController&, FloatNumeric& speed) override;
};

// Cold Snap: whoever is hit is slowed. The spray itself is the shotgun's to show.
class Id18WeaponFeatureSkillHandler final : public WeaponFeatureSkillHandler {
 public:
  explicit Id18WeaponFeatureSkillHandler(const WeaponFeatureInst& feature)
      : WeaponFeatureSkillHandler(feature, {.skin = "14"}) {}

  void OnCauseDamage(DamageContext& hit) override;
};

}  // namespace velkaro
