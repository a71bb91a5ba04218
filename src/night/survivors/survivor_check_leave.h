#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

class Healther;
class SurvivorController;

// Sees a helper whose time is up off the top of the screen, whatever holds them up on the way.
class SurvivorCheckLeave : public Behaviour {
 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  void OnFightStatusChange(Healther& unit, bool added);
  Routine CheckMove();

  Ref<SurvivorController> _helper;
  float _checkTimer = 0;
  RoutineHandle _checkMove;
};

}  // namespace velkaro
