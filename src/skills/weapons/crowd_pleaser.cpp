/*
 * Strengthens the weapon by a share for each zombie on the field, and shows that share as a glow
 * on the muzzle. HordeBonus feeds both, so they rise together. Set must run before OnStart, which
 * already needs the figure and the feature.
 */
#include "skills/weapons/crowd_pleaser.h"

#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/template.h"
#include "night/fight_manager.h"
#include "rules/float_numeric.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

constexpr float kGlowRefreshSeconds = 0.3f;

// The share that is added to the weapon's attack.
float HordeBonus(const WeaponFeatureInst& feature) {
  // No manager means no fight and no bonus. With a LevelParam of 0.02, 30 zombies give 0.6.
  const FightManager* fight = FightManager::Instance();
  return fight ? feature.LevelParam() * static_cast<float>(fight->Zombies().size()) : 0;
}

}  // namespace

void Id8WeaponFeatureSkillHandler::OnInit(HealtherController& controller) {
  controller.AddEffectComponent<WeaponFeature8Component>().Set(controller, _featureInst);
}

void Id8WeaponFeatureSkillHandler::OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& attack) {
  attack.AddShare(HordeBonus(_featureInst));
}

void WeaponFeature8Component::Set(HealtherController& controller, const WeaponFeatureInst& feature) {
  _healtherController = controller;
  _featureInst = feature;
}

void WeaponFeature8Component::OnStart() {
  _effectObj =
      Instantiate("Prefabs/Game/Weapon/WeaponFeature8", _healtherController->SkeletonAnimation()->Self());
  _effectObj->SetName("wf8");
  FollowHorde();
  _refresh.Repeat(kGlowRefreshSeconds, kGlowRefreshSeconds, {this, &WeaponFeature8Component::FollowHorde});
}

void WeaponFeature8Component::FollowHorde() {
  // The glow stops at full size, the attack does not: a bonus of 1.6 still shows as 1.
  _effectObj->Child("Sprite").SetScale(std::clamp(HordeBonus(_featureInst), 0.0f, 1.0f));
}

// The bones have this frame's pose only after the animation; read earlier, the glow would trail
// behind the muzzle.
void WeaponFeature8Component::OnAfterAnimation() {
  if (!_effectObj || !_healtherController) return;
  const Skeleton& skin = *_healtherController->SkeletonAnimation();
  _effectObj->SetPosition(skin.BonePosition(kMuzzleBone));
  _effectObj->SetRotation(skin.BoneRotation(kMuzzleBone));
}

void WeaponFeature8Component::OnDestroy() {
  // The glow hangs on the skeleton's object, so it is removed by hand.
  if (_effectObj) _effectObj->Destroy();
}

}  // namespace velkaro
