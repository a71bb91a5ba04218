/*
 * Firing puts a beam object at the muzzle and braces the shooter. The beam starts invisible, fades
 * in while Aim keeps it on muzzle and target each frame, damages the zombies under its collider
 * once, then fades out and is removed.
 */
#include "skills/weapons/rail_beam.h"

#include "app/audio_manager.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/item_rows.h"
#include "engine/anim/tweens.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite.h"
#include "rules/float_numeric.h"
#include "rules/my_util.h"
#include "skills/weapons/feature_tools.h"

namespace velkaro {
namespace {

// Equal to the fade-in of 0.3 plus the linger of 0.4, so the shooter stands still for as long as
// the beam exists.
constexpr float kBraceSeconds = 0.7f;
// It strikes when it has faded in.
constexpr float kFadeSeconds = 0.3f;
// Must not be shorter than the fade, or the beam would vanish before it has faded out.
constexpr float kLingerSeconds = 0.4f;
constexpr std::array<std::string_view, 2> kFadingParts{"Line", "Effect"};

}  // namespace

void Id10WeaponFeatureSkillHandler::OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& attack) {
  // In percent: a level parameter of 0.8 gives -(100 - 80) = -20, leaving the weapon weaker by
  // that much.
  attack.AddModifier(ModifierType::PctAdd, {-(100 - 100 * _featureInst.LevelParam())});
}

bool Id10WeaponFeatureSkillHandler::OnFire(HealtherController& controller, Healther& from, Healther& to) {
  PlayAudioEffect(AudioId{_featureInst.Data().Audio1});
  BraceForShot(controller, to.Controller()->Position(), kBraceSeconds);
  PlaceOnField("Prefabs/Game/Weapon/WeaponFeature10", controller.WeaponFirePos(kMuzzleGap))
      .Add<Id10WeaponFeatureComponent>()
      .SetTarget(from.shared_from_this(), to.shared_from_this());
  return true;
}

void Id10WeaponFeatureComponent::SetTarget(HealtherPtr from, HealtherPtr target) {
  _from = std::move(from);
  _target = std::move(target);
  _fromController = _from->Controller();
  for (const std::string_view part : kFadingParts) Get<Sprite>(part).SetColor(kWhite.WithAlpha(0));
  FadeTo(1);
  // Aimed at once, without waiting for the first frame.
  Aim();
  After(kFadeSeconds, &Id10WeaponFeatureComponent::CauseDamage);
}

void Id10WeaponFeatureComponent::Aim() {
  Object& flare = Child("FireEffect");
  // Once the shooter's controller is gone, the beam stays where it last was.
  if (_fromController) {
    Self().SetPosition(_fromController->WeaponFirePos(kMuzzleGap));
    flare.SetMirrored(!_fromController->IsRotateLeft());
  }
  // Comes after the move, because the angle is taken from the beam's new position. A target that
  // has left the scene leaves the last angle in place.
  if (_target->HasTransform()) {
    Self().SetRotation(MyUtil::RotationRightPic(_target->Controller()->Position(), Self().Position()));
  }
  // The flare stays level with the gun.
  flare.SetRotation(-Self().Rotation());
}

void Id10WeaponFeatureComponent::FadeTo(float alpha) {
  for (const std::string_view part : kFadingParts) {
    TweenFade(Get<Sprite>(part), alpha, kFadeSeconds).SetEase(Ease::Linear);
  }
}

void Id10WeaponFeatureComponent::CauseDamage() {
  // The collider's shape at this moment decides who is hit, so zombies other than the target are
  // struck too.
  for (const Ref<Collider>& body : Physics().Overlap(Get<Collider>().WorldShape(), kZombieLayer)) {
    HealtherController* zombie = body ? HealtherController::Of(*body) : nullptr;
    if (zombie) zombie->OnDamage(_from, _from->FinalAttack());
  }
  FadeTo(0);
  Self().DestroyAfter(kLingerSeconds);
}

}  // namespace velkaro
