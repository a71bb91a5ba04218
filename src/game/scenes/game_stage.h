#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// While the game scene stands, the camp's model reaches the battle and the screens through it. Elsewhere, as
// on the title screen, a run has no stage.
class GameStage : public Behaviour {
 private:
  void OnCreate() override;
  void OnDestroy() override;
};

}  // namespace velkaro
