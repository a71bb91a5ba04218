#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace velkaro {

class BaseScene;

// The loading screen. Its bar climbs one percent a frame, never ahead of the load, and the next scene appears
// when it is full.
class LoadPanel : public Behaviour {
 public:
  void LoadScene(const BaseScene& scene);
  void SetLoadingPercentage(int displayProgress);

 private:
  Routine Load(std::string sceneName);
  Routine ClimbTo(int toProgress);

  int _displayProgress = 0;
};

}  // namespace velkaro
