#pragma once

#include "engine/scene/behaviour.h"
#include "rules/healther.h"

namespace velkaro {

class Sprite;

// A line that follows another unit, as from a taunted survivor to the taunter. Its children are the short
// tail "1" and the shaft "2".
class IndicateLine : public Behaviour {
 public:
  // The line collapses once the unit is dead or gone.
  void SetTarget(HealtherPtr target);
  void SetTo(Vec2 pos);

  // Lay a line of one part, or of tail and shaft, between two points of the world.
  static void Stretch(Sprite& line, Vec2 from, Vec2 to);
  static void Stretch(Sprite& tail, Sprite& shaft, Vec2 from, Vec2 to);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Ref<Sprite> _indicateLine1;
  Ref<Sprite> _indicateLine2;
  HealtherPtr _target;
};

}  // namespace velkaro
