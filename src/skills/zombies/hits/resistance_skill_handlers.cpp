/*
 * Two mirrored damage hooks, each of which takes a share, read from SkillParam0, off a hit from a
 * unit. One acts if the attacker is remote and the other if it is not, so a hit falls to just one.
 */
#include "skills/zombies/hits/resistance_skill_handlers.h"

#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"

namespace velkaro {

ReduceRemoteDamageSkillHandler::ReduceRemoteDamageSkillHandler(const cfg::Zombie& kind)
    : _reduceDamagePercent(ParseFloat(kind.SkillParam0)) {}

void ReduceRemoteDamageSkillHandler::OnDamage(DamageContext& hit) {
  // Asked in this order, hit.from is not touched for a building's hit.
  if (!hit.IsFromBuild() && hit.from->IsRemoteAttack()) hit.damage.AddShare(-_reduceDamagePercent);
}

ReduceJinZhanDamageSkillHandler::ReduceJinZhanDamageSkillHandler(const cfg::Zombie& kind)
    : _reduceDamagePercent(ParseFloat(kind.SkillParam0)) {}

void ReduceJinZhanDamageSkillHandler::OnDamage(DamageContext& hit) {
  if (!hit.IsFromBuild() && !hit.from->IsRemoteAttack()) hit.damage.AddShare(-_reduceDamagePercent);
}

}  // namespace velkaro
