#pragma once

#include "engine/core/id.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// A survivor's speech bubble. Of its children "LT", "LB", "RT" and "RB" it uses the one for the quarter of
// the screen that the speaker stands in, which opens towards the middle.
class TalkPanel : public Behaviour {
 public:
  // For a few seconds.
  void Say(TextId line, Vec2 speakerPos);
  void Hide() { Self().SetActive(false); }
  bool IsShown() const { return Self().IsActiveSelf(); }
  // Keeps the bubble out of sight, while the remark runs its course as ever.
  void SetHeld(bool held);

 private:
  Timer _hide;
};

}  // namespace velkaro
