#pragma once

#include <memory>

#include "camp/supplies/supplier_effect.h"

namespace velkaro {

class FloatNumeric;
class HealtherController;
class SurvivorInst;

// The numbers of a survivor that a supply can change.
enum class SurvivorProperty {
  Attack,
  Defense,
  InitHealth,
  HealthGrowth,
  AttackGrowth,
  DefenseGrowth,
  OccupationLevel,
  Level,
};

// What one kind of supply does. It is made anew for every question.
class SupplierEffectHandler : public std::enable_shared_from_this<SupplierEffectHandler> {
 public:
  virtual ~SupplierEffectHandler() = default;

  virtual float OnModifyProperty(const SurvivorInst&, const SupplierEffect&, SurvivorProperty,
                                 float value) const {
    return value;
  }
  virtual void OnModifyAttackRange(const SurvivorInst&, const SupplierEffect&,
                                   FloatNumeric& /*range*/) const {}
  virtual void OnStartFight(HealtherController&, const SupplierEffectPtr&) {}
  virtual void OnNightFinish(SurvivorInst&, SupplierEffect& effect) { effect.ReduceNum(); }
};

}  // namespace velkaro
