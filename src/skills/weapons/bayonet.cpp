/*
 * Gives the bearer a circular trigger that stabs zombies without being fired. A zombie that enters
 * it starts the lunge through CheckAttack, TriggerDamage strikes 0.3 seconds later, and
 * OnAttackReady looks for the next victim after the pause. `_isAttackReady` stays false all that
 * time, so one stab runs at a time.
 */
#include "skills/weapons/bayonet.h"

#include "app/audio_manager.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

constexpr float kLungeSeconds = 0.3f;

}  // namespace

void Id14WeaponFeatureSkillHandler::OnInit(HealtherController& controller) {
  controller.AddEffectComponent<WeaponFeature14Component>().Set(controller, _featureInst);
}

void WeaponFeature14Component::Set(HealtherController& controller, const WeaponFeatureInst& feature) {
  _healtherController = controller;
  _featureInst = feature;
  _effectObj = Instantiate("Prefabs/Game/Weapon/WeaponFeature14", Self());
  _effectObj->SetActive(false);
  Self().Add<Collider>(Shape::Circle(Vec2(0), ParseLength(feature.Data().Param2)), kWeaponLayer,
                       kZombieLayer);
}

void WeaponFeature14Component::CheckAttack() {
  if (!_isAttackReady || Get<Collider>().Touching().empty()) return;
  _isAttackReady = false;
  _effectObj->SetActive(true);
  // From the start, so that the lunge is seen as the stab lands.
  _effectObj->Get<Skeleton>().Play("on", true);
  PlayAudioEffect(AudioId{_featureInst.Data().Audio2});
  After(kLungeSeconds, &WeaponFeature14Component::TriggerDamage);
}

void WeaponFeature14Component::TriggerDamage() {
  // Set before the early return, because a stab that finds nobody must still make the blade ready
  // again.
  After(GlobalSeconds(kBayonetInterval), &WeaponFeature14Component::OnAttackReady);
  const std::vector<Ref<Collider>>& inReach = Get<Collider>().Touching();
  if (inReach.empty()) return;
  // Chosen as the stab lands, so it need not be the zombie that set it off.
  HealtherController* zombie = HealtherController::Of(*Random().Pick(inReach));
  const HealtherPtr& survivor = _healtherController->GetHealther();
  const std::optional<float> attack = OwnWeaponAttack(*survivor);
  if (attack && zombie && zombie->GetHealther()->CheckIsFight()) {
    zombie->OnDamage(survivor, _featureInst.LevelParam() * *attack);
  }
}

void WeaponFeature14Component::OnAttackReady() {
  _isAttackReady = true;
  // A zombie already inside the circle sends no new enter event, so it has to be looked for here.
  CheckAttack();
}

}  // namespace velkaro
