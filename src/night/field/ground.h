#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

class GlobalLight;

// The land that the camp stands on, with its trees, wrecks and lamps.
class Ground : public Behaviour {
 public:
  // Meadow, desert, car park and snow, numbered from 1.
  static constexpr int kCount = 4;

  static Ground& Instance();
  // A number that is no ground's gives the first.
  void Show(int number);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAfterAnimation() override;

  Ref<GlobalLight> _light;
};

}  // namespace velkaro
