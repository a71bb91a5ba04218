#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// Sends the shadows of sand clouds (FengSha) drifting across the camp, one after another.
class DustClouds : public Behaviour {
 public:
  // The first comes after a while, and each calls up the next.
  void Schedule();
  // No more come, and those on their way are gone.
  void Clear();

 private:
  void ShowFengSha();

  Timer _next;
};

}  // namespace velkaro
