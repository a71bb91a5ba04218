#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// The red edge that flashes over the whole screen when the main house is hit, or the news is bad.
class BlinkWarningView : public Behaviour {
 public:
  // A blink that is running is neither restarted nor lengthened.
  static void Show(int loopCnt);
  void Set(int loopCnt);
};

}  // namespace velkaro
