#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// Beside a collider: walkers go round it, from the next rebuild on and while the collider is enabled.
class NavObstacle : public Behaviour {};

// The walkable ground: the whole field but for the occupied plots and the obstacles.
class NavSurface : public Behaviour {
 public:
  static void Rebuild();

 private:
  void OnStart() override;
};

}  // namespace velkaro
