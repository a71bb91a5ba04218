#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Marks the light that the transition switches.
class ChangeLight : public Behaviour {};

// The fade through black between day and night. Each showing flips the camp's light, takes the next step
// while nothing can be seen, and hides itself again.
class ChangePanel : public BaseUi {
 public:
  using OnOk = Action;

  // These run the one on the canvas. The second is for the first morning of a visit, and always ends in
  // daylight.
  static void Begin(OnOk onBlack);
  static void BeginFromBlack(OnOk onBlack);
  static bool IsUnderWay();

  static void SetNightColor();
  void SetOnOk(OnOk onOk) { _onOk = std::move(onOk); }
  // Replaces the transition that has just begun with one that is black already.
  void SetStartBlank();

 private:
  static ChangePanel& Activate();
  void OnEnable() override;
  void Fade(float fromAlpha, float darkenSeconds, float clearAfter);

  OnOk _onOk;
};

}  // namespace velkaro
