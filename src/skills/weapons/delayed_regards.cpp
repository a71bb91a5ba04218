/*
 * Leaves a charge where a normal attack lands and sets it off 0.4 seconds later. The charge keeps
 * the shooter and the feature, but asks for the weapon's attack only when it explodes; if there is
 * none by then, it does no damage.
 */
#include "skills/weapons/delayed_regards.h"

#include "app/audio_manager.h"
#include "config/item_rows.h"
#include "rules/damage_context.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

constexpr float kFuseSeconds = 0.4f;

float BlastWidth(const WeaponFeatureInst& feature) { return ParseLength(feature.Data().Param1); }

}  // namespace

void Id12WeaponFeatureSkillHandler::OnCauseDamageAfter(DamageContext& hit, int) {
  if (!hit.isNormalAttack) return;
  PlayAudioEffect(AudioId{_featureInst.Data().Audio2});
  Object& charge = RemoveWhenPlayed(PlaceOnField("Prefabs/Game/Weapon/Explosion", hit.position));
  charge.SetScale(BlastWidth(_featureInst));
  charge.Add<WeaponFeature12Explosion>(hit.from, _featureInst);
}

void WeaponFeature12Explosion::OnStart() { After(kFuseSeconds, &WeaponFeature12Explosion::Explode); }

void WeaponFeature12Explosion::Explode() {
  const std::optional<float> attack = OwnWeaponAttack(*_survivorInst);
  if (!attack) return;
  // The width is also the scale of the picture, hence the half: 3 wide means a radius of 1.5.
  BlastZombies(_survivorInst, Self().Position(), BlastWidth(_featureInst) / 2,
               std::floor(_featureInst.LevelParam() * *attack));
}

}  // namespace velkaro
