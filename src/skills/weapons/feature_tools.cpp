/*
 * Groundwork shared by the weapon features: table text becomes world units, a blast damages
 * zombies in a circle, a shooter is held in place, and effects are put on the field. Nothing is
 * remembered here between calls.
 */
#include "skills/weapons/feature_tools.h"

#include "camp/survivors/survivor_inst.h"
#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "combat/layers.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr std::string_view kFiringStop = "fire";

}  // namespace

float ParseLength(std::string_view px) { return GameUtils::ConvertPxToUnit(ParseFloat(px)); }

// An empty result differs from an attack of 0, so a caller can use it to test whether a weapon is
// in hand.
std::optional<float> OwnWeaponAttack(Healther& unit) {
  const auto* survivor = unit.As<SurvivorInst>();
  if (!survivor || !survivor->HasWeapon()) return {};
  return static_cast<float>(survivor->Weapon()->WeaponAttack(false));
}

void BlastZombies(const HealtherPtr& from, Vec2 center, float radius, float damage) {
  for (const Ref<HealtherController>& zombie : GameUtils::UnitsInCircle(center, radius, kZombieLayer)) {
    if (zombie) zombie->OnDamage(DamageContext(from, zombie->GetHealther(), damage));
  }
}

// Turn and stop are set together and undone together after the given seconds. The release must use
// the same priority and the same key, or the shooter would stay held.
void BraceForShot(HealtherController& shooter, Vec2 targetPos, float seconds) {
  shooter.SetRotate(RotatePriority::High, targetPos.x < shooter.Position().x);
  shooter.SetStopMove(kFiringStop, true);
  shooter.After(seconds, [&shooter] {
    shooter.RemoteRotate(RotatePriority::High);
    shooter.SetStopMove(kFiringStop, false);
  });
}

Object& PlaceOnField(std::string_view templatePath, Vec2 position) {
  return Instantiate(templatePath, FightData::Instance().Self(), position);
}

Object& RemoveWhenPlayed(Object& effect) {
  effect.DestroyAfter(effect.Get<Skeleton>().AnimationLength("on"));
  return effect;
}

}  // namespace velkaro
