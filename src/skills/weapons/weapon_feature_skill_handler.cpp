/*
 * Answers for a featured weapon's looks from the stored look, with an empty string or a default
 * AudioId where the feature changes nothing.
 */
#include "skills/weapons/weapon_feature_skill_handler.h"

#include "combat/healther_controller.h"
#include "config/item_rows.h"

namespace velkaro {

std::string WeaponFeatureSkillHandler::OnCreateBulletTemplate(HealtherController&) {
  // Without the emptiness test, the bare folder would come back as if a template were named.
  return _look.bullet.empty() ? std::string() : std::string("Prefabs/Game/Weapon/").append(_look.bullet);
}

std::string WeaponFeatureSkillHandler::AttackAnim(HealtherController& controller) {
  return controller.GetHealther()->IsRemoteAttack() ? std::string() : std::string(_look.meleeAnim);
}

AudioId WeaponFeatureSkillHandler::AttackAudio(HealtherController&) {
  return _look.hasAttackSound ? AudioId{_featureInst.Data().Audio1} : AudioId{};
}

}  // namespace velkaro
