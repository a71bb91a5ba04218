#pragma once

#include <string_view>

#include "camp/traits/weapon_feature_inst.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {

// What a feature changes about its weapon's looks. Whatever is left out stays as the plain weapon has it.
struct WeaponFeatureLook {
  std::string_view skin = {};
  // A template in "Prefabs/Game/Weapon/".
  std::string_view bullet = {};
  // For a survivor who fights hand to hand.
  std::string_view meleeAnim = {};
  // The feature's first sound takes the place of the weapon's.
  bool hasAttackSound = false;
};

// The skill of a weapon's feature. One is also made whenever a weapon is valued or a survivor dressed, by day
// too, so making one must cost little and touch no scene.
class WeaponFeatureSkillHandler : public HealtherSkillHandler, public WeaponSkillHandlerProtocol {
 public:
  std::string WeaponSkin(const Healther&) override { return std::string(_look.skin); }
  std::string OnCreateBulletTemplate(HealtherController&) override;
  std::string AttackAnim(HealtherController& controller) override;
  AudioId AttackAudio(HealtherController&) override;

 protected:
  WeaponFeatureSkillHandler(const WeaponFeatureInst& featureInst, WeaponFeatureLook look)
      : _featureInst(featureInst), _look(look) {}

  WeaponFeatureInst _featureInst;

 private:
  WeaponFeatureLook _look;
};

}  // namespace velkaro
