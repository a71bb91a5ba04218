#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "combat/healther_stopable.h"
#include "engine/scene/behaviour.h"
#include "rules/bool_value_compose.h"
#include "rules/healther.h"

namespace velkaro {

class AnimationEntry;

// The rhythm of a unit's attacks: ready, strike, cool down. It sits on a child of the unit, beside the
// trigger circle of its reach. A kind derives from this and `TriggerListener`, notes who comes and goes, and
// tries to strike then and in `OnAttackReady`.
class HealtherAttackAI : public Behaviour, public HealtherStopable {
 public:
  // Once the last reason is cleared, a ready attack is tried.
  bool SetStop(std::string_view fromKey, bool stop) override;
  bool IsStop() const { return _stopValueCompose.Get(); }
  bool IsAttackReady() const { return _isAttackReady; }
  // 0 seconds means the unit's own cool-down. Of several that run, the first to end readies the attack.
  void StartAttackCd(float seconds = 0);
  // Tries a ready attack again, but not within this call, which may come in the middle of a hit.
  void CheckAttackSoon();
  // Fits the circle to the unit's range.
  void RefreshColliderRadius();
  // The units in reach, in the order of their coming.
  const std::vector<HealtherPtr>& Targets() const { return _targets; }

 protected:
  // Calls `Init` if the controller has its unit already.
  void OnCreate() override;

  virtual void Init() { RefreshColliderRadius(); }
  // The strike. This one turns the unit towards the target, until its `PlayAttackAnim` is over.
  virtual void OnAttack(const HealtherPtr& target);
  virtual void OnAttackReady() {}

  void AddTarget(const HealtherPtr& target);
  // Tells whether it was in reach.
  bool RemoveTarget(const HealtherPtr& target);
  // Strikes, unless the attack is stopped, there is no target, or either side is out of the fight.
  void Attack(HealtherPtr target);
  float AttackCdTime() const;
  std::shared_ptr<AnimationEntry> PlayAttackAnim(std::string_view name);
  const HealtherPtr& GetHealther() const;

  Ref<HealtherController> _healtherController;
  bool _isAttackReady = true;
  // The kind calls `StartAttackCd` itself.
  bool _isManualAttackCd = false;

 private:
  void AttackCdFinish();

  std::vector<HealtherPtr> _targets;
  BoolValueCompose _stopValueCompose;
};

}  // namespace velkaro
