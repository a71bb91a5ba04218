#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

enum class AnimDirection { LeftToRight, RightToLeft };

// Slides a popup into its place and out of it by its own width, in real time.
class ShowHideAnim : public Behaviour {
 public:
  void Show(AnimDirection direction, float time, Action complete = {});
  // Does nothing at all while it is leaving already.
  void Hide(AnimDirection direction, float time, Action complete = {});

 private:
  float Travel(AnimDirection direction) const;
  Tween Slide(float from, float to, float time, Action complete);

  Tween _hiding;
};

}  // namespace velkaro
