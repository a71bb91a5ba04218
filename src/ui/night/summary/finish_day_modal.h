#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// A night that the camp sleeps through under its camouflage net: a settlement with no battle and no loot.
class FinishDayModal : public BaseUi {
 public:
  // Once the net is spread, while the day fades out.
  static void RasteriseAhead();

 private:
  void OnCreate() override;
  void SkipNight();
};

}  // namespace velkaro
