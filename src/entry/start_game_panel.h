#pragma once

#include <string>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/scene/timer.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Covers the game scene while it settles, with a bar and some advice. Its button is where a run begins: the
// stored one is loaded, or a new one made.
class StartGamePanel : public BaseUi {
 public:
  // Adds a scene's objects to the current one behind the loading look.
  void LoadScene(std::string_view sceneName);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void FillBar();
  void LoadFinish();
  void UpdateTip();
  static void StartRun();
  // Whether the run begins with its story, which is then rasterised ahead while this shows.
  static bool OpensOnTheStory();

  std::vector<std::string> _tips;
  Tween _pulse;
  Timer _loading;
  Timer _nextTip;
  Timer _newsAhead;
};

}  // namespace velkaro
