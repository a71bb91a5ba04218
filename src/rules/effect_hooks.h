#pragma once

// The ways in which something other than its own skills changes a unit for a while.

#include <memory>
#include <string>
#include <vector>

namespace velkaro {

class FloatNumeric;
class Healther;
class HealtherController;
struct DamageContext;

// The key that an effect is held under, and the note that whoever started it left for its hooks (often an
// id).
struct EffectTag {
  std::string key;
  std::string data;
};

// An effect that steps into a unit's hits, defence and death: a shield, a blindness, a stun. One may serve
// many units at once. Each hook gets the unit that carries the effect.
class EffectInterceptor {
 public:
  virtual ~EffectInterceptor() = default;

  // Also when the effect replaces one under the same key.
  virtual void OnEffect(const EffectTag&, HealtherController&) {}
  virtual void OnRemoveEffect(const EffectTag&, HealtherController&) {}
  // For the hits that the unit deals as well as those that it takes.
  virtual void OnModifyDamageEx(const EffectTag&, HealtherController&, DamageContext&) {}
  // For the hits that it takes, after its skills have seen them.
  virtual void OnModifyDamage(const EffectTag&, HealtherController&, FloatNumeric& /*damage*/) {}
  // Against normal attacks: after the skills, before the timed modifiers.
  virtual void OnModifyDefense(const EffectTag&, HealtherController&, FloatNumeric& /*defense*/) {}
  // At the end of the death animation. Clearing the unit's dead flag calls the death off.
  virtual void OnDead(const EffectTag&, HealtherController&) {}
};

// A timed change to a unit's defence, pace or rate of attack.
class EffectModifier {
 public:
  virtual ~EffectModifier() = default;

  // Only when the key is new to the unit.
  virtual void OnEffect(const std::string& /*key*/, Healther&) {}
  // Afterwards the unit's effect object of the key's name is destroyed.
  virtual void OnRemoveEffect(const std::string& /*key*/, HealtherController&) {}
  // Against normal attacks, after the interceptors.
  virtual void OnModifyDefense(Healther&, FloatNumeric& /*defense*/) {}
  // After the skills.
  virtual void OnModifyMoveSpeed(Healther&, FloatNumeric& /*speed*/) {}
  // Before the skills.
  virtual void OnModifyAttackCd(Healther&, FloatNumeric& /*seconds*/) {}
};

// The units that a group effect falls on.
class EffectTargetProvider {
 public:
  virtual ~EffectTargetProvider() = default;

  virtual std::vector<std::shared_ptr<Healther>> Healthers() const = 0;
  // Whether a unit that has just entered the night catches the effect too.
  virtual bool IsEffectNew(const Healther&) const { return false; }
};

}  // namespace velkaro
