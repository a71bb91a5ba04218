/*
 * Throws grenades on a timer that runs only while the component is enabled. The handler adds the
 * component at the start and later switches it on and off. Each throw picks a random landing
 * point, flies there over a raised midpoint and ends in Explosion, which deals the damage worked
 * out at the throw.
 */
#include "skills/weapons/grenade_launcher.h"

#include "app/audio_manager.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/visuals/flight_turns.h"
#include "config/global_keys.h"
#include "config/item_rows.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "rules/game_utils.h"
#include "rules/my_util.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

constexpr float kThrowInterval = 3;

void Explosion(Object& grenade, const HealtherPtr& thrower, const cfg::WeaponFeature& row, int damage) {
  // Read before the grenade is destroyed, since sound, effect and blast come after.
  const Vec2 position = grenade.Position();
  grenade.Destroy();
  PlayAudioEffect(AudioId{row.Audio2});
  GameUtils::PlaySkeletonEffect("榴弹爆炸_SkeletonData", position);
  // Asked again at landing: a thrower without a weapon by then still gets the bang, but no damage
  // is dealt.
  if (OwnWeaponAttack(*thrower))
    BlastZombies(thrower, position, ParseLength(row.Param2), static_cast<float>(damage));
}

}  // namespace

void Id11WeaponFeatureSkillHandler::OnInit(HealtherController& controller) {
  controller.AddEffectComponent<Id11WeaponFeatureSkillComponent>().Set(controller, _featureInst);
}

void Id11WeaponFeatureSkillHandler::SetEnable(HealtherController& controller, bool enable) {
  if (const auto launcher = controller.GetEffectComponent<Id11WeaponFeatureSkillComponent>())
    launcher->SetEnabled(enable);
}

void Id11WeaponFeatureSkillComponent::Set(HealtherController& controller, const WeaponFeatureInst& feature) {
  _healtherController = controller;
  _featureInst = feature;
  // Without a weapon at this moment the attack stays 0, and so does the damage of later grenades.
  _weaponAttack = OwnWeaponAttack(*controller.GetHealther()).value_or(0);
}

void Id11WeaponFeatureSkillComponent::OnEnable() {
  _throws.Repeat(kThrowInterval, kThrowInterval, {this, &Id11WeaponFeatureSkillComponent::Trigger});
}

void Id11WeaponFeatureSkillComponent::Trigger() {
  const cfg::WeaponFeature& row = _featureInst.Data();
  PlayAudioEffect(AudioId{row.Audio1});
  const Vec2 start = _healtherController->Position() + kFeet;
  const Vec2 end = GameUtils::RandomPosInCircle(start, ParseLength(row.Param1));
  // The peak lies above the middle of the throw, and the path is two straight legs through it.
  const Vec2 top =
      (start + end) / 2.0f + Vec2(0, Random().Range(Global(kGrenadeArcMin), Global(kGrenadeArcMax)));
  // Time follows from the length of both legs, so speed is the same for near and far throws. From
  // (0, 0) to (4, 0) with a rise of 1.5, each leg is 2.5; at 5 units a second the flight takes 1
  // second.
  const float seconds =
      (Distance(start, top) + Distance(top, end)) / GameUtils::ConvertPxToUnit(Global(kGrenadeSpeed));

  Object& grenade = PlaceOnField("Prefabs/Game/Weapon/WeaponBulletFeature11", start);
  grenade.SetRotation(MyUtil::RotationRightPic(top, start));
  grenade.Get<PathRotate>().SetInterval(Global(kGrenadeTurnInterval));
  const int damage = RoundToInt(_weaponAttack * _featureInst.LevelParam());
  // It goes off even if its thrower has fallen meanwhile.
  const auto explode = [&grenade, thrower = _healtherController->GetHealther(), feature = _featureInst,
                        damage] { Explosion(grenade, thrower, feature.Data(), damage); };
  TweenPath(grenade, {top, end}, seconds).SetEase(Ease::Linear).OnComplete(grenade, explode);
}

}  // namespace velkaro
