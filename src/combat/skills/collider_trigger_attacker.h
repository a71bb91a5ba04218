#pragma once

#include <functional>
#include <vector>

#include "combat/skills/healther_skill_component.h"
#include "engine/physics/collider.h"
#include "rules/healther.h"

namespace velkaro {

// A circle that does something to the first fighting unit inside it, waits, and does it again.
class ColliderTriggerAttacker : public Behaviour, public TriggerListener, public IHealtherSkillComponent {
 public:
  // Puts one on the object, with its circle.
  static ColliderTriggerAttacker& AddTo(Object& object, float radius, LayerMask meets);

  // Both belong to whoever shares the object. The interval is asked after each attack.
  void SetAction(std::function<float()> attackInterval, std::function<void(const HealtherPtr&)> attack);
  // Only units that pass are attacked.
  void SetFilter(std::function<bool(const Healther&)> filter) { _filter = std::move(filter); }
  Collider& Circle() const { return Get<Collider>(); }
  void SetSkillInvalid(bool invalid) override { SetEnabled(!invalid); }

 private:
  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  void CheckAttack();
  void OnAttackReady();

  // In the order of their coming.
  std::vector<HealtherPtr> _targets;
  bool _isAttackReady = true;
  // Nothing will announce the next chance, so it is looked for every step.
  bool _isWatchTrigger = false;
  std::function<float()> _attackIntervalGetter;
  std::function<void(const HealtherPtr&)> _attackAction;
  std::function<bool(const Healther&)> _filter;
};

}  // namespace velkaro
