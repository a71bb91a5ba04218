#pragma once

#include "engine/anim/tween.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// A picture with a story. Whenever it is shown it fades in, then its "BgMask", "Skip" and any "Back", then
// the lines in "TextLayout" one by one, and at last its "OkBtn", which the owning screen listens to.
class BgSceneAnim : public BaseUi {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _nowSceneSequence.Kill(); }
  void Skip();

  Sequence _nowSceneSequence;
};

}  // namespace velkaro
