#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Hears the taps on the field, all of which the night screen covers. One on a chest is passed on to it; one
// on the ground sends survivors there.
class NightMoveOrders : public BaseUi {
 private:
  void OnCreate() override;
  void OnGroundTap(Object& screen, const PointerEvent& tap);
  // Tells whether something on the field has taken the tap.
  bool PassToField(Vec2 screenPoint) const;
  void ShowMoveIndicator(Vec2 pos, float duration);
  void FinishShowMoveIndicator();
  Routine SwitchToFightMove(Vec2 pos, float duration);

  Ref<Object> _moveIndicator;
  Timer _moveIndicatorTimeout;
};

}  // namespace velkaro
