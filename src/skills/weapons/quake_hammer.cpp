/*
 * A cooldown skill that slams the ground once a zombie touches its circle. OnTriggerSkill stops
 * the survivor and starts the animation, an event in that animation calls TriggerImpl for the wave
 * and the stun, and SkillFinish lets the survivor go. Radius serves the trigger circle, the drawn
 * wave and the stun alike.
 */
#include "skills/weapons/quake_hammer.h"

#include "app/audio_manager.h"
#include "combat/effects/effect_vertigo.h"
#include "combat/field_utils.h"
#include "combat/healther_attack_ai.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/item_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

constexpr std::string_view kSlamStop = "wfsk7";
constexpr std::string_view kSlamAnim = "Melee attack5";
constexpr std::string_view kWaveEffect = "Skeleton/Role/震荡波_SkeletonData";
// In world units, as it is drawn.
constexpr float kWaveRadius = 0.89f;

// Must follow every stop under this key, or the survivor would stay frozen. The attack cooldown
// starts anew, so no ordinary attack comes right on the slam's heels.
void SkillFinish(HealtherController& survivor) {
  if (HealtherAttackAI* attack = survivor.AttackAI()) attack->StartAttackCd();
  survivor.SetStop(kSlamStop, false);
}

}  // namespace

void Id7WeaponFeatureSkillHandler::OnInit(HealtherController& controller) {
  controller.AddEffectComponent<Id7WeaponFeatureSkillComponent>().Set(controller, _featureInst);
}

void Id7WeaponFeatureSkillHandler::SetEnable(HealtherController& controller, bool enable) {
  if (const auto hammer = controller.GetEffectComponent<Id7WeaponFeatureSkillComponent>())
    hammer->SetEnabled(enable);
}

void Id7WeaponFeatureSkillComponent::Set(HealtherController& controller, const WeaponFeatureInst& feature) {
  // Stored first, because Radius reads it when the collider is made.
  _featureInst = feature;
  CoolDownSkillComponent::Set(controller, ParseFloat(feature.Data().Param1));
  Self().Add<Collider>(Shape::Circle(Vec2(0), Radius()), kWeaponLayer, kZombieLayer);
  // Puts the trigger circle at the feet, where TriggerImpl centres its search.
  Self().SetLocalPosition(kFeet);
}

float Id7WeaponFeatureSkillComponent::Radius() const { return ParseLength(_featureInst.Data().Param2); }

bool Id7WeaponFeatureSkillComponent::OnTriggerSkill() {
  // Touching the circle is what sets it off; with nobody there it reports that no slam took place.
  if (Get<Collider>().Touching().empty()) return false;
  HealtherController& survivor = *_healtherController;
  survivor.SetStop(kSlamStop, true);
  const AnimationEntryPtr slam = survivor.PlayTempAnim(kSlamAnim);
  // With no animation there would be no event to end the stop, so it is lifted at once and no wave
  // comes.
  if (!slam) {
    SkillFinish(survivor);
    return true;
  }
  slam->OnEvent.Connect(this, &Id7WeaponFeatureSkillComponent::TriggerImpl);
  // The survivor owns the release, because a death that is called off still takes this component away. An
  // animation that has completed is interrupted later all the same.
  const auto finish = [&survivor, isOver = std::make_shared<bool>(false)] {
    // Both connections hold copies of this callback, and the flag is shared between them, so
    // whichever fires first finishes the slam and the other does nothing.
    if (!std::exchange(*isOver, true)) SkillFinish(survivor);
  };
  slam->OnComplete.Connect(&survivor, finish);
  slam->OnInterrupt.Connect(&survivor, finish);
  return true;
}

void Id7WeaponFeatureSkillComponent::TriggerImpl() {
  PlayAudioEffect(AudioId{_featureInst.Data().Audio1});
  const Vec2 center = _healtherController->Position() + kFeet;
  Object& wave = GameUtils::PlaySkeletonEffect(kWaveEffect, center);
  // A radius of 1.78 makes the wave 1.78 / 0.89 = 2 times its own scale.
  wave.SetScale(wave.Scale() * (Radius() / kWaveRadius));
  for (const Ref<HealtherController>& zombie : GameUtils::UnitsInCircle(center, Radius(), kZombieLayer)) {
    zombie->AddEffect("wfsk-" + zombie->GetHealther()->Id(), _featureInst.LevelParam(),
                      {std::make_shared<EffectVertigo>(), {}});
  }
}

}  // namespace velkaro
