#pragma once

#include <utility>

#include "engine/core/math.h"
#include "rules/float_numeric.h"
#include "rules/healther.h"

namespace velkaro {

// One hit on its way from the attacker to the victim, for skills and effects to reshape.
struct DamageContext {
  DamageContext(HealtherPtr attacker, HealtherPtr victim, float baseDamage)
      : from(std::move(attacker)), to(std::move(victim)), damage(baseDamage) {}

  // A hit from nobody, such as a prop's, counts as the camp's own.
  bool IsFromBuild() const { return !from || from->IsBuild(); }
  // Null when the victim has left the scene.
  HealtherController* ToHealtherController() const { return to->Controller(); }

  HealtherPtr from;  // may be null
  HealtherPtr to;
  // Where the victim stood. Hooks after the hit use this, for by then it may have left the scene.
  Vec2 position{0};
  float inputAttack = 0;  // what went into the damage formula; 0 unless this is a normal attack
  FloatNumeric damage;
  bool isNormalAttack = false;
  bool isMiss = false;
  bool IsGeDang = false;  // blocked
};

}  // namespace velkaro
