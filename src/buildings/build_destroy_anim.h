#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// The dust and rubble of a building that has fallen.
class BuildDestroyAnim : public Behaviour {
 public:
  static void Show(Vec2 pos);

 private:
  void OnStart() override { StartRoutine(Play()); }
  Routine Play();
};

}  // namespace velkaro
