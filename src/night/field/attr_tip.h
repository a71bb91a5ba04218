#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

enum class AttrType {
  Power,    // attack
  Muscle,   // defence
  TiZhi,    // health
  Durable,  // a building's durability
};

// A fading plate that tells by how much a skill has changed one of a fighter's numbers.
class AttrTip : public Behaviour {
 public:
  static AttrTip& Create(AttrType attrType, Vec2 pos, int value);

 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace velkaro
