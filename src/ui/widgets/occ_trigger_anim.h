#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/timer.h"

namespace velkaro {

// The burst behind the badge of a talent that has just paid off. It replays for as long as it is shown;
// templates get one from the kit's `<TalentBurst>`.
class OccTriggerAnim : public Behaviour {
 public:
  void PlayAnim();

 private:
  void OnEnable() override { PlayAnim(); }
  void OnDisable() override { _replay.Cancel(); }

  Timer _replay;
};

}  // namespace velkaro
