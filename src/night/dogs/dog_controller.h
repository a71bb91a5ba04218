#pragma once

#include "night/dogs/camp_dog.h"
#include "night/survivors/survivor_moves.h"

namespace velkaro {

// The robot dog. At night it runs after zombies, bosses before others, and shoots them.
class DogController final : public CampDog {
 public:
  HealtherPtr ChooseTarget() override;
  HealtherPtr ChooseTarget(const std::vector<HealtherPtr>& targets) override;

 private:
  void OnGameStart() override;
  void OnGameEnd() override;
};

// It roams the whole screen like a survivor with a short weapon, at its own pace.
class DogNightWalk final : public SurvivorAMove {
 public:
  float MoveSpeed() const override { return _healther->FinalMoveSpeed(); }
};

}  // namespace velkaro
