#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// The barrier net: for a while nobody can walk into the camp, or out of it. Each of the children "Bottom",
// "Top", "Left" and "Right" is an obstacle, and has the pieces of its side as children.
class Prop18 : public Behaviour {
 private:
  void OnStart() override;
  void OnDestroy() override;
  void Finish();

  bool _isStanding = false;
};

}  // namespace velkaro
