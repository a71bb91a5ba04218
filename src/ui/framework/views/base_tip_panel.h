#pragma once

#include "engine/anim/tween.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Whenever it is shown, it reveals "Content/Text1" to "Content/Text3" in turn, and at last its "Button".
class BaseTipPanel : public BaseUi {
 protected:
  void OnEnable() override;
  void OnDisable() override { _sequence.Kill(); }
  // Skips to the start of the next part.
  void NextTip();

 private:
  Sequence _sequence;
};

}  // namespace velkaro
