/*
 * Chooses a hunter's targets and strikes as zombies come into reach. Trigger events keep the list
 * of targets, and an attack is tried when one enters, soon after one leaves, and when the next
 * blow is ready.
 */
#include "night/hunter.h"

#include <algorithm>

#include "night/survivors/survivor_base_move.h"
#include "night/survivors/target_choice.h"
#include "night/zombies/zombie_controller.h"

namespace velkaro {
namespace {

// Null for a body without a zombie's controller, which is how other colliders are told apart.
HealtherPtr ZombieOf(const Collider& body) {
  const Ref<ZombieController> zombie = body.TryGet<ZombieController>();
  return zombie ? zombie->GetHealther() : nullptr;
}

}  // namespace

HealtherPtr HunterController::ChooseTarget() { return TargetChoice::ToWalkTo(*this, true); }

HealtherPtr HunterController::ChooseTarget(const std::vector<HealtherPtr>& targets) {
  return TargetChoice::ToStrike(*this, targets);
}

void HunterAttackAI::OnTriggerEnter(Collider& other) {
  const HealtherPtr zombie = ZombieOf(other);
  if (!zombie) return;
  AddTarget(zombie);
  CheckAttack();
}

void HunterAttackAI::OnTriggerExit(Collider& other) {
  // A dying boss or quarry is chosen before the living, and holds a ready attack back until it is gone.
  if (RemoveTarget(ZombieOf(other))) CheckAttackSoon();
}

void HunterAttackAI::CheckAttack() {
  if (Targets().empty() || !_isAttackReady || IsDoomed()) return;
  const Ref<SurvivorBaseMove> move = Self().TryGetInParents<SurvivorBaseMove>();
  // The quarry may be out of reach or unset. OnTriggerEnter adds no null, so an unset one matches
  // nothing and the choice falls to ChooseTarget.
  const bool isQuarryInReach = move && std::ranges::count(Targets(), move->Target()) > 0;
  Attack(isQuarryInReach ? move->Target() : _healtherController->ChooseTarget(Targets()));
}

}  // namespace velkaro
