#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

enum class AttrType {
  Power,    // attack
  Muscle,   // defence
  TiZhi,    // health
  Durable,  // a building's durability
};

// A fading plate that tells by how much a skill has changed one of a fighter's numbers. The tip itself keeps
// to its fighter; its plate rises above the place each time a newer tip comes, so that they stack.
class AttrTip : public Behaviour {
 public:
  static AttrTip& Create(AttrType attrType, Vec2 pos, int value);

  // Makes way for a newer tip.
  void Rise();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  // Where the plate is bound for, in the tip.
  float _plateY = 0;
};

}  // namespace velkaro
