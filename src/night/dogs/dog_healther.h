#pragma once

#include "rules/healther.h"

namespace velkaro {

// A dog as a unit. It has no health, since nothing can hurt it, and is not saved with the run.
class DogHealther final : public Healther {
 public:
  // World units a second.
  explicit DogHealther(float moveSpeed);

  float FinalMoveSpeed() const override { return _moveSpeed; }
  float FinalAttackRange() const override { return _range; }
  float AttackCdTime() const override { return _attackCd; }

 private:
  float _range;
  float _attackCd;
  float _moveSpeed;
};

}  // namespace velkaro
