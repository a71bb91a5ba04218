#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

// Turns the gamepad into a mouse: a stick moves it, and a button or trigger presses it. Its image "Cursor"
// follows whichever mouse is in use, and hides when that rests.
//
// Attributes: speed (screen pixels a second at full tilt on a screen of the reference size; a larger or
// smaller screen moves it as much faster or slower as its diagonal is longer or shorter, so that crossing the
// screen takes as long on any of them), edge, hide-real-mouse, idle-time (0: never hide), stick (left, right,
// both), button (north, south, east, west, none), trigger (lb, lt, rb, rt, lt-rt, lb-rb, none).
class GamepadCursor : public Behaviour {
 public:
  enum class GamepadStick { Left, Right, Both };
  enum class GamepadButton { North, South, East, West, None };
  enum class GamepadTrigger { LB, LT, RB, RT, LTRT, LBRB, None };

  // Its position is the cursor's, on the screen.
  Object& Marker() const { return Child("Cursor"); }
  // Moves the mouse in use there, which does not count as picking up the real one.
  void SetCursorPos(Vec2 pos);

  ControlScheme CurrentControlScheme() const { return Input().Scheme(); }
  // Screen pixels a second at full tilt, on this screen.
  float CursorSpeed() const;
  // It keeps this far from the edges of the screen.
  float Edge() const { return _padding; }
  // A stick's tilt on a curve that is gentle near the centre.
  static float Smooth(float stickValue) { return stickValue * std::abs(stickValue); }
  void CursorAlfa(float alfa);

 private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void UpdateMotion();
  void UpdateRealMouse();
  void OnControlsChange();
  void HideWhenIdle();
  Routine HoldScheme();
  void SetVisible(bool visible);
  Vec2 Stick(const Gamepad& pad) const;
  bool IsButtonHeld(const Gamepad& pad) const;
  bool IsTriggerHeld(const Gamepad& pad) const;
  Vec2 InsideEdges(Vec2 pos) const;

  // Screen pixels a second at full tilt on a screen of the reference size.
  float _cursorSpeed = 1000;
  float _padding = 35;
  bool _hideRealMouse = true;
  float _inactiveHideTime = 4;
  GamepadStick _useStick = GamepadStick::Left;
  GamepadButton _useButton = GamepadButton::South;
  GamepadTrigger _useTrigger = GamepadTrigger::RT;

  std::optional<ControlScheme> _previousControlScheme;
  bool _isVirtualCursorVisible = false;
  float _inactiveTime = 0;
  Vec2 _lastCursorSpritePosition{0};
};

}  // namespace velkaro
