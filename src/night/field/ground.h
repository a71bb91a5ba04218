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
  // A number that is no ground's gives the first. The ground already shown stays as it is.
  void Show(int number);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAfterAnimation() override;

  Ref<GlobalLight> _light;
  // None until one is shown.
  int _shown = 0;
};

}  // namespace velkaro
