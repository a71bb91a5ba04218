/*
 * Switches scenes directly or across a bridge scene, and both ways end in EnterWhenLoaded, which
 * enters the new scene after its load. Whatever a switch waits with hangs on _switch, so renewing
 * its life at the start of the next one drops the earlier routine and handler.
 */
#include "game/scenes/scene_controller.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/scenes/base_scene.h"
#include "game/scenes/load_panel.h"

namespace velkaro {

void SceneController::SetScene(std::shared_ptr<BaseScene> scene) {
  _switch.RenewLife();
  LogInfo("{} load start", scene->SceneName());
  Scene().Load(scene->SceneName());
  EnterWhenLoaded(std::move(scene));
}

void SceneController::SetSceneAsync(std::string bridgeSceneName, std::shared_ptr<BaseScene> scene) {
  _switch.RenewLife();
  RoutineHandle::Start(CrossBridge(std::move(bridgeSceneName), std::move(scene)), _switch);
}

Routine SceneController::CrossBridge(std::string bridgeSceneName, std::shared_ptr<BaseScene> scene) {
  Scene().Load(bridgeSceneName);
  co_await Until([] { return !Scene().IsLoading(); });
  const Ref<LoadPanel> panel = Scene().Root().Child("Canvas").TryGetInChildren<LoadPanel>();
  if (!panel) throw Error("The scene \"{}\" has no loading panel", bridgeSceneName);
  // Connected only after the bridge has loaded, so that the bridge's own load cannot set it off,
  // and before the panel starts the load it waits for.
  EnterWhenLoaded(scene);
  panel->LoadScene(*scene);
}

void SceneController::EnterWhenLoaded(std::shared_ptr<BaseScene> scene) {
  Scene().OnLoaded.Connect(_switch, [this, scene = std::move(scene)] {
    // First, because the scene's first panel may ask for the next switch.
    _switch.RenewLife();
    scene->Enter();
    LogInfo("{}场景加载完毕！", scene->SceneName());
  });
}

}  // namespace velkaro
