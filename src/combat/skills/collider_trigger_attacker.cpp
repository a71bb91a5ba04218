/*
 * Keeps a list of the units inside a circle and attacks the earliest comer that passes the filter
 * and is in the fight. A unit's entry, the end of an interval and, while watching, each physics
 * step all lead to CheckAttack, which alone decides. SetAction has to come before the first
 * attack, because both functions are called without a check.
 */
#include "combat/skills/collider_trigger_attacker.h"

#include <algorithm>

#include "combat/healther_controller.h"
#include "combat/layers.h"

namespace velkaro {

ColliderTriggerAttacker& ColliderTriggerAttacker::AddTo(Object& object, float radius, LayerMask meets) {
  object.Add<Collider>(Shape::Circle(Vec2(0), radius), kWeaponLayer, meets);
  return object.Add<ColliderTriggerAttacker>();
}

void ColliderTriggerAttacker::SetAction(std::function<float()> attackInterval,
                                        std::function<void(const HealtherPtr&)> attack) {
  _attackIntervalGetter = std::move(attackInterval);
  _attackAction = std::move(attack);
}

void ColliderTriggerAttacker::OnTriggerEnter(Collider& other) {
  const HealtherController* unit = HealtherController::Of(other);
  if (!unit || !unit->GetHealther()) return;
  if (std::ranges::count(_targets, unit->GetHealther()) == 0) _targets.push_back(unit->GetHealther());
  CheckAttack();
}

void ColliderTriggerAttacker::OnTriggerExit(Collider& other) {
  if (const HealtherController* unit = HealtherController::Of(other)) {
    std::erase(_targets, unit->GetHealther());
  }
}

void ColliderTriggerAttacker::OnPhysicsStep() {
  if (_isWatchTrigger) CheckAttack();
}

void ColliderTriggerAttacker::CheckAttack() {
  // Its unit has begun to die in this frame.
  if (IsDoomed()) return;
  if (!IsEnabled()) {
    // Remembered while it rests, so that the first step after it is enabled again looks for a
    // target.
    _isWatchTrigger = true;
    return;
  }
  if (!_isAttackReady || _targets.empty()) return;

  const auto found = std::ranges::find_if(_targets, [this](const HealtherPtr& unit) {
    return (!_filter || _filter(*unit)) && unit->CheckIsFight();
  });
  // Units are inside but none qualifies yet. That can change without anyone crossing the edge, so
  // the steps take over the search.
  _isWatchTrigger = found == _targets.end();
  if (_isWatchTrigger) return;
  // Cleared before the attack, so that a unit entering because of it cannot set off a second one.
  _isAttackReady = false;
  // A copy, because the attack may make its victim leave the circle.
  _attackAction(HealtherPtr(*found));
  After(_attackIntervalGetter(), &ColliderTriggerAttacker::OnAttackReady);
}

void ColliderTriggerAttacker::OnAttackReady() {
  _isAttackReady = true;
  CheckAttack();
}

}  // namespace velkaro
