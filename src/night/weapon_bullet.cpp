/*
 * Flies a bullet by tween and deals its damage. SetFromTo aims at one target, and Land hits it and
 * then bounces on, flies on as a harpoon or ends the bullet. Move is for a shot in a direction,
 * where a ray decides at once whether a zombie is hit. SetFrom must come before Move, and
 * SetBounce before the landing.
 */
#include "night/weapon_bullet.h"

#include <algorithm>

#include "camp/items/inventory_item.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "config/global_keys.h"
#include "engine/anim/tweens.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"
#include "rules/my_helper.h"

namespace velkaro {
namespace {

// For a table row that gives none.
constexpr float kFallbackFlySpeed = 4;
constexpr size_t kMostBounceCandidates = 50;

float SpeedOrFallback(float flySpeed) {
  // The speed divides the distance to give the flight time, so it must not be 0.
  return MyHelper::IsApproximately(flySpeed, 0) ? kFallbackFlySpeed : flySpeed;
}

}  // namespace

WeaponBullet& WeaponBullet::Create(const Template& look, Vec2 pos) {
  return look.Instantiate(FightData::Instance().Self(), pos).Add<WeaponBullet>();
}

WeaponBullet& WeaponBullet::SetFrom(HealtherPtr from, ItemPtr weapon) {
  _from = std::move(from);
  _weapon = std::move(weapon);
  return *this;
}

void WeaponBullet::SetBounce(int bounceRemain, float bounceRadius, float reducePct) {
  _bounceRemain = bounceRemain;
  _bounceRadius = bounceRadius;
  _bounceDamageReducePct = reducePct;
}

void WeaponBullet::SetFromTo(HealtherPtr from, HealtherPtr target, float flySpeed, ItemPtr weapon) {
  // Read before the call, because the arguments may be evaluated in any order and the shooter
  // could already have been moved out of `from`.
  const float damage = from->FinalAttack();
  SetFromTo(std::move(from), std::move(target), flySpeed, std::move(weapon), damage);
}

void WeaponBullet::SetFromTo(HealtherPtr from, HealtherPtr target, float flySpeed, ItemPtr weapon,
                             float damage) {
  const HealtherController* victim = target->Controller();
  // A target without a figure has no position to fly to, so the bullet ends here.
  if (!victim) return Self().Destroy();
  SetFrom(std::move(from), std::move(weapon));
  _target = std::move(target);
  _flySpeed = SpeedOrFallback(flySpeed);
  _damage = damage;

  const Vec2 end = victim->Position();
  _direction = end - Self().Position();
  Self().SetRotation(AngleOf(_direction));
  // A jump too takes as long as a shot from the shooter would, while there is one.
  const HealtherController* shooter = _from->Controller();
  // With the victim 8 units from the shooter and a speed of 4, even a jump of 2 units takes 2
  // seconds.
  const float distance = Distance(shooter ? shooter->Position() : Self().Position(), end);
  // The end point is fixed now. The bullet does not follow a target that walks on, but Land still
  // hits it.
  TweenMove(Self(), end, distance / _flySpeed).SetEase(Ease::Linear).OnComplete(this, &WeaponBullet::Land);
}

void WeaponBullet::Land() {
  // The target may have lost its figure during the flight. The bullet can still bounce from here.
  if (_target->HasTransform()) Hit(*_target->Controller());

  if (HealtherPtr next = NextBounceTarget()) {
    // The loss compounds with each jump: with a share of 0.2, a damage of 100 becomes 80 and then
    // 64.
    SetFromTo(_from, std::move(next), _flySpeed, _weapon, _damage * (1 - _bounceDamageReducePct));
  } else if (_weapon && _weapon->FeatureInst.Is(FeatureId::kHarpoon)) {
    FlyOn(Normalized(_direction), GameUtils::ConvertPxToUnit(_weapon->FeatureInst.LevelParam()),
          Ease::Linear);
  } else {
    Self().Destroy();
  }
}

void WeaponBullet::Hit(HealtherController& target) const {
  if (_isDirectDamage) {
    target.OnDamage(DamageContext(_from, _target, _damage));
  } else {
    target.OnDamage(_from, _damage);
  }
}

HealtherPtr WeaponBullet::NextBounceTarget() {
  // Starting from 2, this allows two jumps and refuses the third.
  if (_bounceRemain-- <= 0) return nullptr;
  auto zombies = GameUtils::UnitsInCircle(Self().Position(), _bounceRadius, kZombieLayer);
  zombies.resize(std::min(zombies.size(), kMostBounceCandidates));
  std::erase_if(zombies, [this](const Ref<HealtherController>& zombie) {
    const HealtherPtr& unit = zombie->GetHealther();
    // Only the unit just hit is left out, so a bullet can jump back to an earlier one.
    return !unit || unit->IsDead() || unit == _target;
  });
  return zombies.empty() ? nullptr : Random().Pick(zombies)->GetHealther();
}

void WeaponBullet::Move(Vec2 dir, float flySpeed, float flyDistance) {
  _flySpeed = SpeedOrFallback(flySpeed);
  Self().SetRotation(AngleOf(dir));
  const std::optional<RayHit> hit = Physics().RayCast(Self().Position(), dir, flyDistance, kZombieLayer);
  HealtherController* zombie = hit ? HealtherController::Of(*hit->collider) : nullptr;
  if (!zombie || !zombie->GetHealther()) return FlyOn(dir, flyDistance, Ease::OutQuad);

  // Each pellet carries its share of the attack: 60 split among 6 pellets gives 10.
  zombie->OnDamage(_from, _from->FinalAttack() / static_cast<float>(Global(kShotgunPellets)));
  Self().Destroy();
}

// The direction must have length 1, or the bullet would cover more or less than the distance in
// the time worked out for it.
void WeaponBullet::FlyOn(Vec2 dir, float distance, Ease ease) {
  TweenMove(Self(), Self().Position() + dir * distance, distance / _flySpeed)
      .SetEase(ease)
      .OnComplete(this, [this] { Self().Destroy(); });
}

}  // namespace velkaro
