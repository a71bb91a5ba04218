#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

class HealtherController;

// Takes a share of a unit's maximum health every second, past its shield, defence and skills.
class HealthLossComponent : public Behaviour {
 protected:
  void StartTicking(float startTime);
  float Loss() const;
  virtual void Trigger();

  Ref<HealtherController> _healtherController;
  float _healthPercent = 0;

 private:
  Timer _ticks;
};

// A bleeding (LiuXue) wound. A new cut does not break its rhythm.
class LiuXueComponent final : public HealthLossComponent {
 public:
  void Set(HealtherController& unit, float share);

 private:
  void OnCreate() override;
  void Trigger() override;
};

// Being digested by a glutton.
class ReduceBloodEffectComponent final : public HealthLossComponent {
 public:
  void Set(HealtherController& unit, float share, float startTime);
};

}  // namespace velkaro
