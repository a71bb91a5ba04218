#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "rules/healther.h"

namespace velkaro {

// Whom a kind of zombie goes for. The numbers are the table's.
enum class ZombiePreference {
  kNearest = 1,
  kPeopleFirst = 2,
  kBuildingsFirst = 3,
  kPeopleOnly = 4,  // until none is left
  kBuildingsOnly = 5,
};

// How it strikes. The numbers are the table's, and any other counts as melee.
enum class ZombieAttackKind {
  kMelee = 1,
  kProjectile = 2,
  kSkillOnly = 3,
  kArea = 4,
};

// One zombie as numbers: its kind's row, grown to a level and, for a boss, multiplied. It is never saved.
class ZombieInst : public Healther {
 public:
  ZombieInst(const cfg::Zombie& kind, int level, bool isBoss);

  const std::string& DataId() const { return _dataId; }
  const cfg::Zombie* ZombieData() const override;
  bool IsBoss() const { return _isBoss; }
  ZombiePreference AttackTargetType() const { return _attackTargetType; }
  ZombieAttackKind AttackType() const { return _attackType; }
  // Of its projectile, in design pixels a second.
  int FlySpeed() const { return _flySpeed; }

  float FinalMoveSpeed() const override;
  float FinalAttackRange() const override;
  float AttackCdTime() const override;
  bool IsRemoteAttack() const override { return _attackType == ZombieAttackKind::kProjectile; }

  bool IsIgnoreTarget(std::string_view targetId) const;

  // The survivors that it neither walks to nor attacks.
  std::vector<std::string> IgnoreTargetIds;

 private:
  void GrowIntoBoss();

  std::string _dataId;
  ZombiePreference _attackTargetType;
  ZombieAttackKind _attackType;
  int _attackRange;  // px
  int _attackCd;     // ms
  int _moveSpeed;    // px/s
  int _flySpeed;     // px/s
  bool _isBoss;
};

using ZombiePtr = std::shared_ptr<ZombieInst>;
using ZombieList = std::vector<ZombiePtr>;

}  // namespace velkaro
