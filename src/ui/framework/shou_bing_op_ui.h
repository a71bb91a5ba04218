#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

struct InputAction;

// Gamepad (ShouBing) and keyboard navigation, which asks nothing of a screen: the pad or W/A/S/D step the
// cursor from control to control of the top window, and Enter or Space taps the one under it.
class ShouBingOpUI : public Behaviour {
 public:
  void NavigateUp() { Navigate({0, 1}); }
  void NavigateDown() { Navigate({0, -1}); }
  void NavigateLeft() { Navigate({-1, 0}); }
  void NavigateRight() { Navigate({1, 0}); }
  void Submit();
  // Scrolls it into view first.
  void SetCursorPos(const Object& target);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnNavigate(const InputAction& action);
  void Navigate(Vec2 direction);
  Routine Activate(Ref<Object> focus, Vec2 point);
};

}  // namespace velkaro
