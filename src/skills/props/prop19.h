#pragma once

#include <string>

#include "engine/core/random.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// The petrol barrel: the ground inside the small fence catches fire, and burns the zombies on it once.
//
// Attributes: fire (the template of one tile), x-step, y-step.
class Prop19 : public Behaviour {
 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override;
  void LightTile(Vec2 position);
  void Burn();
  void FadeOut();

  std::string _firePrefab;
  float _xStep = 0.5f;
  float _yStep = 0.5f;
  // Its own stream, so that the look of the flames has no say in the fight.
  RandomStream _flicker;
};

}  // namespace velkaro
