#pragma once

#include "combat/healther_attack_ai.h"
#include "combat/healther_controller.h"
#include "engine/physics/collider.h"

namespace velkaro {

// An ally that takes no orders and hunts zombies by itself, as a survivor would who is told to go for bosses.
// Its movement is a `SurvivorBaseMove`.
class HunterController : public HealtherController {
 public:
  HealtherPtr ChooseTarget() override;
  HealtherPtr ChooseTarget(const std::vector<HealtherPtr>& targets) override;
};

// Whom a hunter strikes: the zombie that it is after if that is in reach, or else another. A kind adds how.
class HunterAttackAI : public HealtherAttackAI, public TriggerListener {
 public:
  void CheckAttack();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 protected:
  void OnAttackReady() override { CheckAttack(); }
};

}  // namespace velkaro
