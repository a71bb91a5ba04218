#pragma once

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The order for a treatment (ZhiLiao): how many units of cure material to give. Each keeps the survivor away
// for some days and takes a share of infection off at the end.
class GanRanZhiLiaoModal : public BaseUi {
 public:
  void Set(SurvivorPtr survivorInst);

 private:
  void OnCreate() override;
  void OnNumChange(int units);
  void Confirm();

  SurvivorPtr _survivor;
  int _num = 0;
};

}  // namespace velkaro
