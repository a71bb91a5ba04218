#pragma once

#include <memory>

#include "engine/anim/ease.h"
#include "engine/scene/behaviour.h"
#include "rules/healther.h"

namespace velkaro {

class InventoryItem;
class Template;

// What a survivor, a dog or a zombie shoots. It always hits, unless the target has died meanwhile, and it may
// outlive its shooter.
class WeaponBullet : public Behaviour {
 public:
  // A copy of the template under the night's root, ready to be launched.
  static WeaponBullet& Create(const Template& look, Vec2 pos);

  // Flies to where the target is now, at so many world units a second. `weapon` may be null, and the damage
  // is the shooter's attack unless it is given.
  void SetFromTo(HealtherPtr from, HealtherPtr target, float flySpeed, std::shared_ptr<InventoryItem> weapon);
  void SetFromTo(HealtherPtr from, HealtherPtr target, float flySpeed, std::shared_ptr<InventoryItem> weapon,
                 float damage);
  // The damage is dealt as it is, whatever the target's defence.
  void SetIsDirectDamage() { _isDirectDamage = true; }
  // It jumps on to that many more zombies, and loses a share of its damage each time.
  void SetBounce(int bounceRemain, float bounceRadius, float reducePct);

  // A shotgun's pellet: `SetFrom(...).Move(...)`. It hits the first zombie on its line at once.
  WeaponBullet& SetFrom(HealtherPtr from, std::shared_ptr<InventoryItem> weapon);
  void Move(Vec2 dir, float flySpeed, float flyDistance);

 private:
  void Land();
  void Hit(HealtherController& target) const;
  HealtherPtr NextBounceTarget();
  void FlyOn(Vec2 dir, float distance, Ease ease);

  HealtherPtr _from;
  HealtherPtr _target;
  std::shared_ptr<InventoryItem> _weapon;
  float _flySpeed = 0;
  float _damage = 0;
  Vec2 _direction{0};
  int _bounceRemain = 0;
  float _bounceRadius = 0;
  float _bounceDamageReducePct = 0;
  bool _isDirectDamage = false;
};

}  // namespace velkaro
