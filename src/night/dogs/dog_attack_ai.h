#pragma once

#include "night/hunter.h"

namespace velkaro {

// The robot dog's gun. A shot takes a fixed share of its target's maximum health, whatever the defence.
class DogAttackAI final : public HunterAttackAI {
 private:
  void OnAttack(const HealtherPtr& target) override;
  void Fire(const HealtherPtr& target) const;
};

}  // namespace velkaro
