/*
 * Makes a zombie stronger after each landed blow on another zombie, raising its attack, defence,
 * maximum health and current health by the share in SkillParam0.
 */
#include "skills/zombies/hits/bao_zao_ge_skill_handler.h"

#include "combat/healther_controller.h"
#include "config/unit_rows.h"
#include "engine/core/numbers.h"
#include "rules/damage_context.h"

namespace velkaro {

void BaoZaoGeSkillHandler::OnCauseDamage(DamageContext& hit) {
  HealtherController* figure = hit.from->Controller();
  if (hit.isMiss || !hit.to->ZombieData() || !figure) return;
  PlaySkillAudio(_zombieData);
  const float share = ParseFloat(_zombieData.SkillParam0);
  const auto growthOf = [share](int value) { return RoundToInt(share * static_cast<float>(value)); };
  // Growth compounds: at a share of 0.1, attack goes from 100 to 110 and then to 121. The sum is
  // made in 64 bits, so it stops at the limit of int instead of wrapping.
  const auto grown = [&](int value) { return SaturateToInt(int64_t{value} + growthOf(value)); };

  Healther& brawler = *hit.from;
  brawler.SetAttack(grown(brawler.Attack()));
  brawler.SetDefense(grown(brawler.Defense()));
  // The maximum goes up first, to make room for the added health.
  figure->AddInitHealth(growthOf(brawler.InitHealth()));
  figure->AddHealth(growthOf(brawler.Health()));
}

}  // namespace velkaro
