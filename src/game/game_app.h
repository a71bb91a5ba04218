#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "game/scenes/scene_controller.h"

namespace velkaro {

// The application object. It comes with the boot scene and outlives every other: it shows the splash, loads
// the tables, logs the player in, and from then on switches between the title screen and the run.
class GameApp : public Behaviour {
 public:
  static constexpr float kSplashSeconds = 6;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine StartOrExplain();
  Routine Start();
  Routine ReadDrawings();
  void ShowSplash();
  Routine LoadTables();
  Routine PlatformLogin();
  void ComplianceCallback(int code, const std::string& message);

  void LoadGameScene();
  void LoadEnterScene();

  SceneController _sceneController;
};

}  // namespace velkaro
