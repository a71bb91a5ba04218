#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace velkaro {

// Hides a part while the toggle on its object is on.
//
// Attributes: hide (a nearby part).
class ToggleHide : public Behaviour {
 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override;
  void Follow(bool isOn) const;

  std::string _hideObject;
};

// Lifts its object while the nearest toggle at or above it is on.
//
// Attributes: move-size.
class ToggleOnMoveUI : public Behaviour {
 public:
  void SetOn(bool isOn) const { Self().SetAnchoredPosition({0, isOn ? _moveSize : 0}); }

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override;

  float _moveSize = 0;
};

}  // namespace velkaro
