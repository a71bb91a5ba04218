/*
 * Lets a gamepad drive a pointer. After each input update, UpdateMotion turns the stick and the
 * chosen buttons into the state of a virtual mouse, which the marker image follows. When the
 * control scheme changes, OnControlsChange passes the position from one mouse to the other and
 * decides whether the marker or the system pointer shows. The virtual mouse is added in OnEnable
 * and removed in OnDisable, and the methods that dereference it rely on that.
 */
#include "ui/framework/gamepad_cursor.h"

#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/scene/attributes.h"
#include "engine/ui/image.h"

namespace velkaro {

void GamepadCursor::SetCursorPos(Vec2 pos) {
  StartRoutine(HoldScheme());
  Input().WarpMouse(pos);
  if (CurrentControlScheme() == ControlScheme::Gamepad) {
    // Carries the held button over, so that moving the pointer doesn't release a press.
    Input().SetVirtualMouse({pos, Input().VirtualMouse()->leftButton});
  }
  Marker().SetPosition(InsideEdges(pos));
}

float GamepadCursor::CursorSpeed() const {
  // Scaled by the screen's diagonal: at twice the reference width and height the pointer covers
  // twice the pixels a second, so crossing the screen takes just as long.
  return _cursorSpeed * Length(Screen().Size()) / Length(kReferenceSize);
}

void GamepadCursor::CursorAlfa(float alfa) { Marker().Get<Image>().SetAlpha(glm::clamp(alfa, 0.0f, 1.0f)); }

void GamepadCursor::Configure(const Attributes& attributes) {
  attributes.Read("speed", _cursorSpeed);
  attributes.Read("edge", _padding);
  attributes.Read("hide-real-mouse", _hideRealMouse);
  attributes.Read("idle-time", _inactiveHideTime);
  attributes.Read(
      "stick", _useStick,
      {{"left", GamepadStick::Left}, {"right", GamepadStick::Right}, {"both", GamepadStick::Both}});
  attributes.Read("button", _useButton,
                  {{"north", GamepadButton::North},
                   {"south", GamepadButton::South},
                   {"east", GamepadButton::East},
                   {"west", GamepadButton::West},
                   {"none", GamepadButton::None}});
  attributes.Read("trigger", _useTrigger,
                  {{"lb", GamepadTrigger::LB},
                   {"lt", GamepadTrigger::LT},
                   {"rb", GamepadTrigger::RB},
                   {"rt", GamepadTrigger::RT},
                   {"lt-rt", GamepadTrigger::LTRT},
                   {"lb-rb", GamepadTrigger::LBRB},
                   {"none", GamepadTrigger::None}});
}

void GamepadCursor::OnEnable() {
  Input().AddVirtualMouse();
  Input().OnAfterUpdate.Connect(this, &GamepadCursor::UpdateMotion);
  Input().OnSchemeChanged.Connect(this, &GamepadCursor::OnControlsChange);
  // With no previous scheme, OnControlsChange doesn't take the virtual mouse just added for one to
  // go on from.
  _previousControlScheme.reset();
  _inactiveTime = _inactiveHideTime;
  OnControlsChange();
}

void GamepadCursor::OnDisable() {
  Input().OnAfterUpdate.Disconnect(this);
  Input().OnSchemeChanged.Disconnect(this);
  // The next scene's cursor goes on from here.
  if (CurrentControlScheme() == ControlScheme::Gamepad) Input().WarpMouse(Input().VirtualMouse()->position);
  // Has to follow the warp above, which reads the virtual mouse's position.
  Input().RemoveVirtualMouse();
  // Lifts a suspension that HoldScheme may still have in force.
  Input().SuspendSchemeSwitching(false);
  SetVisible(false);
  Screen().SetPointerVisible(true);
}

void GamepadCursor::OnFrame() {
  if (CurrentControlScheme() == ControlScheme::KeyboardAndMouse) UpdateRealMouse();
  // An idle time of 0 or less turns the hiding off.
  if (_inactiveHideTime > 0) HideWhenIdle();
}

void GamepadCursor::UpdateMotion() {
  const Gamepad* pad = Input().CurrentGamepad();
  if (!pad) return;
  Mouse mouse = *Input().VirtualMouse();
  // The button is refreshed under any scheme, while the stick moves the pointer under the gamepad
  // scheme only.
  mouse.leftButton = IsButtonHeld(*pad) || IsTriggerHeld(*pad);
  // A worn stick on a gamepad that lies on the desk must not pull the pointer away from the real mouse.
  if (CurrentControlScheme() == ControlScheme::Gamepad) {
    // Real time keeps the speed independent of the game's own clock.
    mouse.position = InsideEdges(mouse.position + Stick(*pad) * CursorSpeed() * Time().RealDelta());
    Marker().SetPosition(mouse.position);
  }
  Input().SetVirtualMouse(mouse);
}

void GamepadCursor::UpdateRealMouse() { Marker().SetPosition(InsideEdges(Input().RealMouse().position)); }

// Each mouse takes over where the other one was.
void GamepadCursor::OnControlsChange() {
  const ControlScheme scheme = CurrentControlScheme();
  LogInfo("OnControlsChange:{}", SchemeName(scheme));
  // Stores the new scheme and tests the old one in one step; an empty previous scheme compares as
  // not a gamepad.
  const bool hadGamepad = std::exchange(_previousControlScheme, scheme) == ControlScheme::Gamepad;
  const bool hasGamepad = scheme == ControlScheme::Gamepad;
  if (hasGamepad) {
    Input().SetVirtualMouse({Input().RealMouse().position});
    UpdateRealMouse();
  } else if (hadGamepad && scheme == ControlScheme::KeyboardAndMouse) {
    Input().WarpMouse(Input().VirtualMouse()->position);
  }
  // With a gamepad, the marker shows and the system pointer doesn't. With keyboard and mouse,
  // `_hideRealMouse` chooses the marker in place of the pointer; otherwise the pointer shows
  // alone.
  SetVisible(hasGamepad || (scheme == ControlScheme::KeyboardAndMouse && _hideRealMouse));
  Screen().SetPointerVisible(!hasGamepad && !_hideRealMouse);
  _inactiveTime = _inactiveHideTime;
}

void GamepadCursor::HideWhenIdle() {
  const bool moved = std::exchange(_lastCursorSpritePosition, Marker().Position()) != Marker().Position();
  // A press held on either mouse counts as activity, even while the marker stands still.
  const bool active = moved || Input().RealMouse().leftButton || Input().VirtualMouse()->leftButton;
  _inactiveTime = active ? _inactiveHideTime : _inactiveTime - Time().RealDelta();
  // The flag keeps the marker hidden under a scheme that doesn't show it, however much it moves.
  Marker().Get<Image>().SetEnabled(_isVirtualCursorVisible && _inactiveTime > 0);
}

Routine GamepadCursor::HoldScheme() {
  // Holds the scheme until the next frame, so that a warp made meanwhile doesn't switch it.
  Input().SuspendSchemeSwitching(true);
  co_await NextFrame();
  Input().SuspendSchemeSwitching(false);
}

void GamepadCursor::SetVisible(bool visible) {
  // The flag is set even if there is no image, as HideWhenIdle works from it.
  _isVirtualCursorVisible = visible;
  if (const auto image = TryGet<Image>("Cursor")) image->SetEnabled(visible);
}

Vec2 GamepadCursor::Stick(const Gamepad& pad) const {
  const bool leftRests = pad.LeftStick() == Vec2(0);
  // With both sticks in use, the left one wins unless it rests at exactly zero.
  const bool right = _useStick == GamepadStick::Right || (_useStick == GamepadStick::Both && leftRests);
  return right ? pad.RightStick() : pad.LeftStick();
}

bool GamepadCursor::IsButtonHeld(const Gamepad& pad) const {
  switch (_useButton) {
    case GamepadButton::North: return pad.IsHeld(PadButton::North);
    case GamepadButton::South: return pad.IsHeld(PadButton::South);
    case GamepadButton::East: return pad.IsHeld(PadButton::East);
    case GamepadButton::West: return pad.IsHeld(PadButton::West);
    case GamepadButton::None: break;
  }
  return false;
}

bool GamepadCursor::IsTriggerHeld(const Gamepad& pad) const {
  // A trigger counts as held only when pulled all the way: 0.9 isn't enough.
  const bool leftTrigger = pad.Axis(PadAxis::LeftTrigger) == 1;
  const bool rightTrigger = pad.Axis(PadAxis::RightTrigger) == 1;
  switch (_useTrigger) {
    case GamepadTrigger::LB: return pad.IsHeld(PadButton::LeftShoulder);
    case GamepadTrigger::LT: return leftTrigger;
    case GamepadTrigger::RB: return pad.IsHeld(PadButton::RightShoulder);
    case GamepadTrigger::RT: return rightTrigger;
    case GamepadTrigger::LTRT: return leftTrigger || rightTrigger;
    case GamepadTrigger::LBRB:
      return pad.IsHeld(PadButton::LeftShoulder) || pad.IsHeld(PadButton::RightShoulder);
    case GamepadTrigger::None: break;
  }
  return false;
}

Vec2 GamepadCursor::InsideEdges(Vec2 pos) const {
  // With a padding of 10 on a 1920 by 1080 screen, x stays within 10 to 1910 and y within 10 to
  // 1070. The padding must not exceed half the shorter side, or the lower bound would pass the
  // upper one.
  return glm::clamp(pos, Vec2(_padding), Screen().Size() - _padding);
}

}  // namespace velkaro
