#pragma once

#include "camp/traits/sheng_hua_inst.h"
#include "engine/anim/tween.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class HealtherController;
class Skeleton;

// Corpse poison (ShiDu). For the rest of its life the victim pulses purple and green, and loses a share of
// its maximum health each second, which no skill or shield can lessen.
class ShengHua2ShiDuComponent final : public Behaviour {
 public:
  // Only the first poisoning counts.
  void Set(HealtherController& victim, const ShengHuaInst& mutation);

 private:
  void OnDestroy() override;
  void StartPulse();
  void Trigger();

  Ref<HealtherController> _healtherController;
  ShengHuaInst _shengHuaInst;
  Ref<Skeleton> _skeletonAnimation;
  Timer _tick;
  Tween _pulse;
};

}  // namespace velkaro
