/*
 * Lowers one of the victim's numbers after a hit that lands. OnCauseDamage makes the shared
 * checks, plays the sound and passes the amount from SkillParam0 to the kind's Drain, which
 * changes the number and shows the loss as a tip. CanDrain decides who can be drained, and Drain
 * relies on its answer.
 */
#include "skills/zombies/hits/drain_skill_handlers.h"

#include <algorithm>

#include "buildings/build_healther.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "night/field/fight_data.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

// Gives the new value.
int LowerWithTip(const HealtherController& victim, AttrType attribute, int value, int amount) {
  // The tip shows the real loss, not the amount asked for: 5 less 3 gives 2 and a tip of -3, but 2
  // less 3 stops at 1 with a tip of -1.
  const int lowered = std::max(1, value - amount);
  FightData::Instance().ShowAttrTip(attribute, victim, lowered - value);
  return lowered;
}

}  // namespace

void DrainSkillHandler::OnCauseDamage(DamageContext& hit) {
  HealtherController* victim = hit.ToHealtherController();
  if (hit.isMiss || !victim || !CanDrain(*hit.to)) return;
  PlaySkillAudio(_zombieData);
  Drain(*victim, ParseInt(_zombieData.SkillParam0));
}

bool DrainSkillHandler::CanDrain(const Healther& victim) const { return victim.Is<SurvivorInst>(); }

void DaTouGuaiSkillHandler::Drain(HealtherController& victim, int amount) const {
  // The tip takes the result of AddInitHealth, not the amount that was asked for.
  FightData::Instance().ShowAttrTip(AttrType::TiZhi, victim, victim.AddInitHealth(-amount));
}

void ShaRenFengSkillHandler::Drain(HealtherController& victim, int amount) const {
  Healther& survivor = *victim.GetHealther();
  survivor.SetAttack(LowerWithTip(victim, AttrType::Power, survivor.Attack(), amount));
}

void JianJiaoJiSkillHandler::Drain(HealtherController& victim, int amount) const {
  Healther& survivor = *victim.GetHealther();
  survivor.SetDefense(LowerWithTip(victim, AttrType::Muscle, survivor.Defense(), amount));
}

bool ChuiGeSkillHandler::CanDrain(const Healther& victim) const { return victim.Is<BuildHealther>(); }

void ChuiGeSkillHandler::Drain(HealtherController& victim, int amount) const {
  // CanDrain has let only a BuildHealther through, so the cast holds. The reference makes the
  // assignment below write to the building's own record.
  int& durable = victim.GetHealther()->As<BuildHealther>()->BuildInst()->durable;
  durable = LowerWithTip(victim, AttrType::Durable, durable, amount);
  // The unit in the fight has its own maximum health, which must be lowered along with the record.
  victim.AddInitHealth(-amount);
}

}  // namespace velkaro
