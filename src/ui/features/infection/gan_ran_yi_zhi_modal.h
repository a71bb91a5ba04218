#pragma once

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The order for a suppression (YiZhi) of the virus: how many days to pay for. Meanwhile the survivor works
// on, and cannot die of the infection.
class GanRanYiZhiModal : public BaseUi {
 public:
  static constexpr int kMaxDays = 99;

  // The most days that the camp's coins pay for, up to the limit.
  static int AffordableDays();
  void Set(SurvivorPtr survivorInst);

 private:
  void OnCreate() override;
  void OnNumChange(int days);
  void Confirm();

  SurvivorPtr _survivor;
  int _num = 0;
};

}  // namespace velkaro
