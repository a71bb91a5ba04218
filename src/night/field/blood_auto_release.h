#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/timer.h"

namespace velkaro {

// A splat on the ground: it lies for a second, fades for another, and goes back to its pool.
class BloodAutoRelease : public Behaviour {
 private:
  void OnEnable() override;

  Timer _release;
};

}  // namespace velkaro
