#pragma once

#include "engine/scene/behaviour.h"
#include "rules/effect_hooks.h"

namespace velkaro {

class Skeleton;

// The shield dome: it absorbs every hit on the building.
class FangHuZaoEffect final : public EffectInterceptor, public std::enable_shared_from_this<FangHuZaoEffect> {
 public:
  void OnEffect(const EffectTag& tag, HealtherController& unit) override;
  void OnRemoveEffect(const EffectTag& tag, HealtherController& unit) override;
  void OnModifyDamage(const EffectTag& tag, HealtherController& unit, FloatNumeric& damage) override;
  void OnDead(const EffectTag& tag, HealtherController& unit) override;
};

// What is seen of the dome: it rises, shudders when hit, and sinks when this is destroyed.
class FangHuZaoEffectAnim : public Behaviour {
 public:
  void PlayDamageAnim();

 private:
  void OnStart() override;
  void OnDestroy() override;

  bool _isOnAnimFinish = false;
  bool _isPlayingDamageAnim = false;
  Ref<Skeleton> _skeletonAnimation;
};

}  // namespace velkaro
