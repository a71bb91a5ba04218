/*
 * Adds the gun when a fight starts and retires it when the fight ends, with separate target
 * choices for walking and for striking.
 */
#include "night/dogs/dog_controller.h"

#include "night/dogs/dog_attack_ai.h"
#include "night/survivors/target_choice.h"

namespace velkaro {

HealtherPtr DogController::ChooseTarget() { return TargetChoice::ToWalkTo(*this, true); }

HealtherPtr DogController::ChooseTarget(const std::vector<HealtherPtr>& targets) {
  return TargetChoice::ToStrike(*this, targets);
}

void DogController::OnGameStart() {
  ChangeMove<DogNightWalk>();
  Child("AttackAI").Add<DogAttackAI>();
}

void DogController::OnGameEnd() {
  Retire(AttackAI());
  CampDog::OnGameEnd();
}

}  // namespace velkaro
