/*
 * Runs the cycle of ready, strike and cool-down, and keeps the list of targets that a derived kind
 * fills. `Attack` spends the readiness and starts the cool-down, whose end calls `OnAttackReady`.
 * A stop does not halt the cool-down; it only holds back the strike, and `SetStop` tries again
 * when it is lifted.
 */
#include "combat/healther_attack_ai.h"

#include <algorithm>

#include "combat/healther_controller.h"
#include "engine/physics/collider.h"

namespace velkaro {
namespace {

// Enough to reach a building from the edge of the walkable ground.
constexpr float kLeastReach = 0.7f;

}  // namespace

void HealtherAttackAI::OnCreate() {
  _healtherController = Self().TryGetInParents<HealtherController>();
  _healtherController->_attackAI = this;
  if (GetHealther()) Init();
}

const HealtherPtr& HealtherAttackAI::GetHealther() const { return _healtherController->GetHealther(); }

void HealtherAttackAI::RefreshColliderRadius() {
  const Collider* body = _healtherController->Body();
  const float halfWidth = body ? body->Bounds().Width() / 2 : 0;
  // Measured from the unit's middle, so half its width is added: a range of 1 and a body 0.8 wide
  // give 1.4. A sum of 0.5 is raised to 0.7.
  Get<Collider>().SetRadius(std::max(kLeastReach, GetHealther()->FinalAttackRange() + halfWidth));
}

void HealtherAttackAI::AddTarget(const HealtherPtr& target) {
  // A target that is listed already keeps its place, so the order of coming holds.
  if (std::ranges::find(_targets, target) == _targets.end()) _targets.push_back(target);
}

bool HealtherAttackAI::RemoveTarget(const HealtherPtr& target) {
  const auto found = std::ranges::find(_targets, target);
  if (found == _targets.end()) return false;
  _targets.erase(found);
  return true;
}

// Takes the target by value, as the strike may remove it from `_targets` while it is still in use.
void HealtherAttackAI::Attack(HealtherPtr target) {
  if (!target || !GetHealther()->IsFight() || !target->CheckIsFight() || IsStop()) return;
  // Before the strike, whose hooks may lift a stop or empty the circle and so ask for the next one.
  _isAttackReady = false;
  OnAttack(target);
  // With the manual flag the attack stays unready until the kind starts the cool-down.
  if (!_isManualAttackCd) StartAttackCd();
}

void HealtherAttackAI::OnAttack(const HealtherPtr& target) {
  const HealtherController* figure = target->Controller();
  if (figure) _healtherController->AttackRotateToTarget(figure->Position());
}

void HealtherAttackAI::StartAttackCd(float seconds) {
  _isAttackReady = false;
  After(seconds == 0 ? AttackCdTime() : seconds, &HealtherAttackAI::AttackCdFinish);
}

void HealtherAttackAI::AttackCdFinish() {
  // Set even under a stop, so that `SetStop` finds the attack ready later.
  _isAttackReady = true;
  if (!IsStop()) OnAttackReady();
}

void HealtherAttackAI::CheckAttackSoon() {
  if (!_isAttackReady || _targets.empty()) return;
  After(0, [this] {
    // Asked again, because another strike may have used up the readiness in the meantime.
    if (_isAttackReady) OnAttackReady();
  });
}

bool HealtherAttackAI::SetStop(std::string_view fromKey, bool stop) {
  if (!_stopValueCompose.Set(fromKey, stop) && _isAttackReady) OnAttackReady();
  return IsStop();
}

float HealtherAttackAI::AttackCdTime() const { return GetHealther()->FinalAttackCdTime(); }

AnimationEntryPtr HealtherAttackAI::PlayAttackAnim(std::string_view name) {
  return _healtherController->PlayAttackAnim(name);
}

}  // namespace velkaro
