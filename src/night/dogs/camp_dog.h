#pragma once

#include "combat/healther_controller.h"
#include "combat/healther_move.h"
#include "combat/retire.h"

namespace velkaro {

// What the two dogs share: they stroll through the camp by day, and work from the start of a fight until it
// is won.
class CampDog : public HealtherController {
 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDead() override {}

  virtual void OnGameStart() = 0;
  virtual void OnGameEnd();

  template <class Movement>
  void ChangeMove() {
    Retire(Move());
    Self().Add<Movement>();
  }
};

// The dogs that the run's rules bring. They stay for as long as `parent` does.
void CreateDogs(Object& parent);

}  // namespace velkaro
