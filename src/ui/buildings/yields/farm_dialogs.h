#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Sows the farm (Farmer) with food from the warehouse; the yield is fixed at once.
class BuildFarmerConfirmModal : public BaseUi {
 private:
  void OnCreate() override;
  void Sow();
};

// Brings the ripe crop in.
class BuildFarmerFinishModal : public BaseUi {
 private:
  void OnCreate() override;
  void Harvest();
};

// How much energy a night's rest gives, with what the dormitory (SuShe) adds.
class BuildSuSheTipModal : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
