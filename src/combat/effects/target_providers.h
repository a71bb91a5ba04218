#pragma once

#include "rules/effect_hooks.h"
#include "rules/healther.h"

namespace velkaro {

// A group of one.
class SingleTargetProvider final : public EffectTargetProvider {
 public:
  explicit SingleTargetProvider(HealtherPtr healther) : _healther(std::move(healther)) {}

  std::vector<HealtherPtr> Healthers() const override { return {_healther}; }

 private:
  HealtherPtr _healther;
};

enum class HealtherType { kZombie, kSurvivor };

// All the living zombies of the night, or all the living survivors who are at home and not busy.
class TypeRangeTargetProvider final : public EffectTargetProvider {
 public:
  // With `isContainNew`, those that enter the night later too.
  TypeRangeTargetProvider(HealtherType healtherType, bool isContainNew)
      : _healtherType(healtherType), _isContainNew(isContainNew) {}

  std::vector<HealtherPtr> Healthers() const override;
  bool IsEffectNew(const Healther& unit) const override;

 private:
  HealtherType _healtherType;
  bool _isContainNew;
};

}  // namespace velkaro
