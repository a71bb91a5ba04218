#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// The run is lost. The player may end it, go back to the last save, or once a night fight on after a video.
// Play is paused behind it, so it runs in real time.
class FailModal : public BaseUi {
 public:
  // It was lost to the rule (FaZhe) that nobody may die, which leaves no fight to go on with.
  void SetFailByFaZhe();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowTxt();
  void ShowAllButMask(bool shown) const;
  void OfferRetry();
};

}  // namespace velkaro
