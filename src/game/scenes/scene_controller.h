#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace velkaro {

class BaseScene;

// Takes the game from one scene to the next. A new switch takes over from one that is under way.
class SceneController {
 public:
  // At the end of this frame.
  void SetScene(std::shared_ptr<BaseScene> scene);
  // By way of a bridge scene, whose `LoadPanel` shows the progress.
  void SetSceneAsync(std::string bridgeSceneName, std::shared_ptr<BaseScene> scene);

 private:
  Routine CrossBridge(std::string bridgeSceneName, std::shared_ptr<BaseScene> scene);
  void EnterWhenLoaded(std::shared_ptr<BaseScene> scene);

  // Owns whatever the current switch is waiting with.
  Tracked _switch;
};

}  // namespace velkaro
