#pragma once

#include "camp/survivors/survivor_inst.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// A treatment (ZhiLiao) under way: the days left and the infection that it will leave. It can be stopped,
// but the material is gone.
class GanRanZhiLiaoInModal : public BaseUi {
 public:
  void Set(SurvivorPtr survivorInst);

 private:
  void OnCreate() override;
  void AskToStop();
  void Stop();

  SurvivorPtr _survivor;
};

// A suppression (YiZhi) under way. Stopping it pays back what the days left would cost today.
class GanRanYiZhiInModal : public BaseUi {
 public:
  void Set(SurvivorPtr survivorInst);

 private:
  void OnCreate() override;
  void AskToStop();
  void Stop(int refund);

  SurvivorPtr _survivor;
};

}  // namespace velkaro
