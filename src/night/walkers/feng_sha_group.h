#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// Holds the shadows of the sand clouds (FengSha) that drift over the camp by day.
class FengShaGroup : public Behaviour {
 public:
  // Throws outside the game scene.
  static FengShaGroup& Instance();

 private:
  void OnCreate() override;
};

}  // namespace velkaro
