#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

class HealtherFigure;

// The block of ice around a frozen unit.
class FrozenAnim : public Behaviour {
 public:
  static void Create(HealtherFigure& unit);
  // It melts away. From now on the unit counts as having none, so a new frost brings new ice.
  void Off();
};

}  // namespace velkaro
