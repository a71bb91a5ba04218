/*
 * Makes sure the loaded scene's canvas carries a CanvasUi before OnEnter runs, because both
 * overrides show their first panel through it.
 */
#include "game/scenes/base_scene.h"

#include "engine/scene/scene.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {

void BaseScene::Enter() {
  if (const Ref<Object> canvas = Scene().Root().Find("Canvas")) canvas->GetOrAdd<CanvasUi>();
  OnEnter();
}

void EnterScene::OnEnter() { Canvas().ShowPanel("EnterPanel"); }

void GameScene::OnEnter() { Canvas().ShowPanel("StartGamePanel"); }

}  // namespace velkaro
