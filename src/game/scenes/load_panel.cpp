#include "game/scenes/load_panel.h"

#include "engine/core/numbers.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/scenes/base_scene.h"

namespace velkaro {
namespace {

constexpr int kFull = 100;
// Where a load stops to wait for leave to show its scene.
constexpr float kLoaded = 0.9f;

}  // namespace

void LoadPanel::LoadScene(const BaseScene& scene) { StartRoutine(Load(scene.SceneName())); }

void LoadPanel::SetLoadingPercentage(int displayProgress) {
  _displayProgress = displayProgress;
  Get<Image>("LoadBg/Value").SetFill(static_cast<float>(displayProgress) / kFull);
}

// It waits for frames only: the player may have left a paused game.
Routine LoadPanel::Load(std::string sceneName) {
  Scene().LoadAsync(sceneName);
  SetLoadingPercentage(0);
  while (Scene().LoadProgress() < kLoaded) {
    co_await ClimbTo(SaturateToInt(Scene().LoadProgress() * kFull));
    co_await NextFrame();
  }
  co_await ClimbTo(kFull);
  Scene().AllowActivation();
}

Routine LoadPanel::ClimbTo(int toProgress) {
  while (_displayProgress < toProgress) {
    SetLoadingPercentage(_displayProgress + 1);
    co_await NextFrame();
  }
}

}  // namespace velkaro
