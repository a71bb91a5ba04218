/*
 * Works out a zombie's numbers once, in the constructor, from its table row, its level, the run's
 * rules and the difficulty. Growth comes first and the boss factors multiply the result. The
 * values stay in the table's whole pixels and milliseconds, and the Final getters and AttackCdTime
 * convert them on each call.
 */
#include "night/zombies/zombie_inst.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

int HealthGrowthOf(const cfg::Zombie& kind) {
  const cfg::FaZhe* rule = Camp().OpenFaZhe(RuleId::kZombieHealthGrowth);
  return rule ? GameUtils::PercentCal(kind.HealthGrowth, ParseFloat(rule->Param0)) : kind.HealthGrowth;
}

// Only the growth is scaled by the difficulty; the base stays as the table has it.
int Grown(int base, int growth, DifficultyKey factor) {
  return base + GameUtils::PercentCal(growth, Game().DifficultValue(factor));
}

// The product goes through float, which holds whole numbers exactly only up to 16777216, so bigger
// values may lose their last digits.
void Multiply(int& value, float factor) { value = SaturateToInt(static_cast<float>(value) * factor); }

}  // namespace

ZombieInst::ZombieInst(const cfg::Zombie& kind, int level, bool isBoss)
    : _dataId(kind.Id),
      _attackTargetType(static_cast<ZombiePreference>(kind.AttackTargetType)),
      _attackType(static_cast<ZombieAttackKind>(kind.AttackType)),
      _attackRange(kind.AttackRange),
      _attackCd(kind.AttackCd),
      _moveSpeed(kind.MoveSpeed),
      _flySpeed(kind.FlySpeed),
      _isBoss(isBoss) {
  // Level 1 gains nothing and keeps the row's values. At level 5, a health of 100 with a growth of
  // 10 becomes 100 + 10 * 4 = 140.
  const int levelsGained = level - 1;
  _id = NewGuid();
  _level = level;
  _health = kind.Health + HealthGrowthOf(kind) * levelsGained;
  _attack = Grown(kind.AttackDamage, levelsGained * kind.AttackGrowth, kZombieAttackGrowthFactor);
  _defense = Grown(kind.Defense, levelsGained * kind.DefenseGrowth, kZombieDefenseGrowthFactor);
  if (isBoss) GrowIntoBoss();
  // Taken last, so that a boss's initial health includes its factor.
  _initHealth = _health;
}

void ZombieInst::GrowIntoBoss() {
  Multiply(_attackRange, Global(kBossRangeFactor));
  Multiply(_attackCd, Global(kBossAttackIntervalFactor));
  Multiply(_moveSpeed, Global(kBossSpeedFactor));
  // Health alone takes its factor from the difficulty; the others are the same in every game.
  Multiply(_health, Game().DifficultValue(kBossHealthFactor));
  Multiply(_attack, Global(kBossAttackFactor));
  Multiply(_defense, Global(kBossDefenseFactor));
}

const cfg::Zombie* ZombieInst::ZombieData() const { return &Tables().TbZombie[_dataId]; }

float ZombieInst::FinalMoveSpeed() const {
  return GameUtils::ConvertPxToUnit(static_cast<float>(_moveSpeed));
}

float ZombieInst::FinalAttackRange() const {
  return GameUtils::ConvertPxToUnit(static_cast<float>(_attackRange));
}

// 1500 in the table gives 1.5 seconds.
float ZombieInst::AttackCdTime() const { return static_cast<float>(_attackCd) / kMillisecondsPerSecond; }

bool ZombieInst::IsIgnoreTarget(std::string_view targetId) const {
  return std::ranges::find(IgnoreTargetIds, targetId) != IgnoreTargetIds.end();
}

}  // namespace velkaro
