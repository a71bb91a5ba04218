#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// A cool-down cover. Whenever it is shown, it counts the seconds in its label "Text" down and hides at 0.
class NumColling : public Behaviour {
 private:
  void OnEnable() override { StartRoutine(CountDown()); }
  void OnDisable() override { StopAllRoutines(); }
  Routine CountDown();
};

}  // namespace velkaro
