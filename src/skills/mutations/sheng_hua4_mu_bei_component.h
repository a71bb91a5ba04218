#pragma once

#include "engine/scene/behaviour.h"
#include "rules/healther.h"

namespace velkaro {

class SurvivorInst;

// A revenant's tombstone (MuBei). It drops where they fell and counts down until they rise at full health.
// It goes at once if something else revives them first.
class ShengHua4MuBeiComponent final : public Behaviour {
 public:
  void Set(HealtherPtr survivor, float waitTime);

 private:
  Routine CountDown(int seconds);
  void OnSurvivorFuHuo(SurvivorInst& survivor);
  void FuHuo();
  void Sink();

  HealtherPtr _healther;
};

// The halo (GuangHuan) that opens round a revenant as they get to their feet.
class GuangHuanAnim final : public Behaviour {
 private:
  void OnCreate() override;
  void Show();
};

}  // namespace velkaro
