#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/id.h"
#include "engine/core/ref.h"

namespace velkaro {

class FloatNumeric;
class Healther;
class HealtherController;
class InventoryItem;
class WeaponBullet;
struct DamageContext;

// A unit's special ability: a zombie's skill, a mutation, a weapon feature. It overrides the hooks that it
// needs, and the fight calls each hook on a unit's handlers in the order of their list. The first controller
// of a hook is the skill's own unit. A handler lasts for one fight and can own timers and listeners.
class HealtherSkillHandler : public Tracked, public std::enable_shared_from_this<HealtherSkillHandler> {
 public:
  virtual ~HealtherSkillHandler() = default;

  // Once the unit's list is complete, even while its skills are suppressed.
  virtual void OnInit(HealtherController&) {}
  // Its weapon is knocked from the survivor's hand, or picked up again.
  virtual void SetEnable(HealtherController&, bool /*enable*/) {}

  // How the attack looks and sounds. The first answer that is not empty wins.
  virtual std::string OnCreateBulletTemplate(HealtherController&) { return {}; }
  virtual std::string WeaponSkin(const Healther&) { return {}; }
  virtual std::string AttackAnim(HealtherController&) { return {}; }
  virtual AudioId AttackAudio(HealtherController&) { return {}; }

  // A weapon's attack. These are also asked by day, of a handler that belongs to no unit. `fromSurvivorShow`
  // is set when the value goes into a survivor's own attack.
  virtual void OnModifyWeaponAttack(const InventoryItem&, FloatNumeric& /*attack*/) {}
  virtual void OnModifyWeaponAttack2(const InventoryItem&, FloatNumeric& /*attack*/,
                                     bool /*fromSurvivorShow*/) {}

  // A normal attack's strength and the defence against it. Each handler gets the result of the one before.
  virtual float OnModifyAttack(HealtherController&, float attack) { return attack; }
  virtual float OnModifyAttack2(DamageContext&, float attack) { return attack; }
  virtual float OnModifyDefense(HealtherController&, float defense) { return defense; }

  virtual void OnModifyAttackCd(Healther&, FloatNumeric& /*seconds*/) {}
  virtual void OnModifyMoveSpeed(HealtherController&, FloatNumeric& /*speed*/) {}

  // A survivor shoots. True means that the handler has fired the shot itself, so no ordinary bullet is made.
  virtual bool OnFire(HealtherController&, Healther& /*from*/, Healther& /*to*/) { return false; }
  virtual void OnInitWeaponBullet(HealtherController&, WeaponBullet&) {}
  virtual void OnModifyBulletFlySpeed(HealtherController&, FloatNumeric& /*speed*/) {}

  // A zombie has struck, or thrown at, one target.
  virtual void OnAttack(HealtherController&, HealtherController& /*target*/) {}
  virtual bool OnInterceptAddAttackTarget(HealtherController&, HealtherController& /*target*/) {
    return false;
  }

  // A hit that the unit deals: before a block or a miss is acted on, once it has landed, and if it killed.
  virtual void OnCauseDamage(DamageContext&) {}
  virtual void OnCauseDamageAfter(DamageContext&, int /*damage*/) {}
  virtual void OnKill(DamageContext&) {}
  // A hit that the unit takes: before it lands, and after.
  virtual void OnDamage(DamageContext&) {}
  virtual void OnDamageAfter(DamageContext&) {}

  // Death begins. Clearing the unit's dead flag calls it off.
  virtual void OnPrepareDead(HealtherController&) {}
  virtual void OnDeadAnimEvent(HealtherController&, std::string_view /*eventName*/) {}
  virtual void OnDead(HealtherController&) {}

 protected:
  // For a skill that is also the effect that it inflicts: `SharedAs<EffectInterceptor>()`.
  template <class T>
  std::shared_ptr<T> SharedAs() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }
};

// Marks the handlers of weapon features, which a survivor loses with the weapon.
class WeaponSkillHandlerProtocol {};

// The skill of a unit that has none.
class EmptyHealtherSkillHandler final : public HealtherSkillHandler {};

}  // namespace velkaro
