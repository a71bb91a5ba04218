#pragma once

#include <filesystem>
#include <string>
#include <vector>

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
  Routine ReadDrawingsWhileTheLogosAreUp();
  void ShowSplash();
  Routine LoadTables();
  Routine PlatformLogin();
  void ComplianceCallback(int code, const std::string& message);

  void LoadGameScene();
  void LoadEnterScene();

  SceneController _sceneController;
  // Those read while the logos are up, and how many of them have been.
  std::vector<std::filesystem::path> _drawingsToRead;
  size_t _drawingsRead = 0;
};

}  // namespace velkaro
