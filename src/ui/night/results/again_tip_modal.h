#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Stands between a granted retry and the fight: it says how much health comes back, and at a tap counts down
// from three, in real time.
class AgainTipModal : public BaseUi {
 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowStage(bool counting);
  void BeginCountdown();
  Routine ShowTip();

  bool _isCounting = false;
};

}  // namespace velkaro
