/*
 * Turns queued device events into pointer movement, key and pad state, and the navigate, submit
 * and cancel signals. Post only queues; Update hands the events in order to the Handle overloads,
 * then raises OnAfterUpdate and refreshes the hover. Handlers that show the player using a device
 * call Use, which tracks the current control scheme. A live captor or typist diverts key presses
 * before they become actions. The real and virtual mouse both drive the one Pointer.
 */
#include "engine/input/input.h"

#include <map>

#include "engine/core/service.h"
#include "engine/ui/pointer.h"

namespace velkaro {
namespace {

constexpr float kDeadZone = 0.15f;
// A stick navigates when it goes past the first, and again only after it has come back under the second.
constexpr float kStickPush = 0.6f;
constexpr float kStickRelease = 0.3f;

// Rescales what lies beyond the dead zone so that output grows from zero instead of jumping: a
// length of 0.575 gives (0.575 - 0.15) / 0.85 = 0.5. The cap keeps the length at 1 or less.
Vec2 Stick(Vec2 raw) {
  const float length = Length(raw);
  return length <= kDeadZone ? Vec2(0)
                             : raw / length * std::min(1.0f, (length - kDeadZone) / (1 - kDeadZone));
}

Vec2 KeyDirection(const std::string& key) {
  static const std::map<std::string, Vec2> kDirections{{"w", {0, 1}},     {"s", {0, -1}},   {"a", {-1, 0}},
                                                       {"d", {1, 0}},     {"up", {0, 1}},   {"down", {0, -1}},
                                                       {"left", {-1, 0}}, {"right", {1, 0}}};
  const auto found = kDirections.find(key);
  return found == kDirections.end() ? Vec2(0) : found->second;
}

// Opposite buttons cancel by subtraction, and a button off the pad gives zero, which the caller
// takes as no navigation.
Vec2 PadDirection(PadButton button) {
  return {(button == PadButton::Right) - (button == PadButton::Left),
          (button == PadButton::Up) - (button == PadButton::Down)};
}

void SetPressed(bool pressed) { pressed ? Pointer().Press() : Pointer().Release(); }

}  // namespace

Vec2 Gamepad::LeftStick() const { return Stick({Axis(PadAxis::LeftX), Axis(PadAxis::LeftY)}); }
Vec2 Gamepad::RightStick() const { return Stick({Axis(PadAxis::RightX), Axis(PadAxis::RightY)}); }

std::string_view SchemeName(ControlScheme scheme) {
  return scheme == ControlScheme::Gamepad ? "Gamepad"
         : scheme == ControlScheme::Touch ? "Touch"
                                          : "Keyboard&Mouse";
}

void InputSystem::WarpMouse(Vec2 position) {
  // Stored at once, so that the window's later report of the warp lies close to this position and
  // is recognised as an echo.
  _mouse.position = position;
  Pointer().Move(position);
  OnWarpAsked.Raise(position);
}

void InputSystem::AddVirtualMouse() {
  if (!_virtualMouse) _virtualMouse = Mouse{_mouse.position};
}

void InputSystem::RemoveVirtualMouse() {
  // A button still held would otherwise leave the pointer pressed with nothing left to release it.
  if (_virtualMouse && _virtualMouse->leftButton) Pointer().Release();
  _virtualMouse.reset();
}

void InputSystem::SetVirtualMouse(Mouse state) {
  if (!_virtualMouse) return;
  const Mouse before = std::exchange(*_virtualMouse, state);
  // The pointer moves before the button changes, so a click lands at the new position. An
  // unchanged virtual mouse leaves the pointer to the real one.
  if (state.position != before.position || state.leftButton != before.leftButton)
    Pointer().Move(state.position);
  if (state.leftButton != before.leftButton) SetPressed(state.leftButton);
}

void InputSystem::Update() {
  // Presses last from one Update to the next, which is what limits WasKeyPressed to a single
  // frame.
  _pressed.clear();
  while (!_queue.empty()) {
    // Taken off the queue before handling, so a handler may Post more events.
    const input::Event event = std::move(_queue.front());
    _queue.pop_front();
    std::visit([this](const auto& one) { Handle(one); }, event);
    // What a click has opened or closed must be in place before the next click is aimed.
    if (const auto* button = std::get_if<input::PointerButton>(&event); button && !button->down) break;
  }
  OnAfterUpdate.Raise();
  Pointer().UpdateHover();
}

void InputSystem::Handle(const input::PointerMove& move) {
  // The window reports a warp like any other movement.
  const bool isEcho = !move.touch && Distance(move.position, _mouse.position) < 1.5f;
  if (isEcho && _scheme == ControlScheme::Gamepad) return;
  if (!move.touch) _mouse.position = move.position;
  if (!isEcho) Use(move.touch ? ControlScheme::Touch : ControlScheme::KeyboardAndMouse);
  Pointer().Move(move.position);
}

void InputSystem::Handle(const input::PointerButton& button) {
  Use(button.touch ? ControlScheme::Touch : ControlScheme::KeyboardAndMouse);
  if (!button.touch) {
    _mouse.leftButton = button.down;
    // Something else may have moved the pointer since, so it returns to the real mouse before the
    // press or release.
    Pointer().Move(_mouse.position);
  }
  SetPressed(button.down);
  if (button.touch && !button.down) Pointer().Leave();
}

void InputSystem::Handle(const input::Wheel& wheel) { Pointer().Wheel(wheel.notches); }

void InputSystem::Handle(const input::Key& key) {
  // Releases are handled before the captor and typist checks, so a key let go while either is
  // active does not stay held.
  if (!key.down) {
    _held.erase(key.name);
    return;
  }
  Use(ControlScheme::KeyboardAndMouse);
  if (_captor) {
    if (key.name == "escape" && !key.repeat) _captor();
    return;
  }
  if (IsTyping()) return OnTypingKey.Raise(key.name);
  if (key.repeat) return;
  _held.insert(key.name);
  _pressed.insert(key.name);
  if (const Vec2 direction = KeyDirection(key.name); direction != Vec2(0))
    OnNavigate.Raise({key.name, direction});
  if (key.name == "return" || key.name == "keypad enter" || key.name == "space") OnSubmit.Raise({key.name});
  if (key.name == "escape") OnCancel.Raise({key.name});
}

void InputSystem::Handle(const input::Text& text) {
  if (IsTyping()) OnTextTyped.Raise(text.text);
}

void InputSystem::Handle(const input::PadPress& press) {
  // Any pad event creates the gamepad, even if no plug event came first.
  if (!_gamepad) _gamepad.emplace();
  _gamepad->buttons[static_cast<size_t>(press.button)] = press.down;
  if (!press.down) return;
  Use(ControlScheme::Gamepad);
  if (_captor) {
    if (press.button == PadButton::East) _captor();
    return;
  }
  if (const Vec2 direction = PadDirection(press.button); direction != Vec2(0))
    OnNavigate.Raise({"dpad", direction});
  if (press.button == PadButton::South) OnSubmit.Raise({"buttonSouth"});
  if (press.button == PadButton::East) OnCancel.Raise({"buttonEast"});
}

void InputSystem::Handle(const input::PadMove& move) {
  if (!_gamepad) _gamepad.emplace();
  _gamepad->axes[static_cast<size_t>(move.axis)] = move.value;
  // A slight drift of a resting stick must not switch the scheme.
  if (std::abs(move.value) > kStickRelease) Use(ControlScheme::Gamepad);

  const Vec2 stick = _gamepad->LeftStick();
  // After a push to 0.7, easing to 0.5 and pushing again raises nothing; the stick must first drop
  // below 0.3.
  if (Length(stick) < kStickRelease) _stickDirection = Vec2(0);
  if (Length(stick) < kStickPush || _stickDirection != Vec2(0)) return;
  // The longer axis wins, and a tie goes to the vertical: (-0.7, 0.2) becomes (-1, 0). The
  // direction is stored even under a captor, so a stick still pushed when the captor ends does not
  // navigate.
  _stickDirection = glm::sign(stick) * (std::abs(stick.x) > std::abs(stick.y) ? Vec2(1, 0) : Vec2(0, 1));
  if (!_captor) OnNavigate.Raise({"leftStick", _stickDirection});
}

void InputSystem::Handle(const input::PadPlug& plug) {
  _gamepad = plug.connected ? std::optional(Gamepad()) : std::nullopt;
  // A pad that is gone cannot report a release, so the virtual button is let go where it stands.
  if (!plug.connected && _virtualMouse) SetVirtualMouse({_virtualMouse->position, false});
}

void InputSystem::Use(ControlScheme scheme) {
  // While switching is suspended the new scheme is not even recorded; the next use after that
  // decides.
  if (!_schemeHeld && std::exchange(_scheme, scheme) != scheme) OnSchemeChanged.Raise();
}

InputSystem& Input() { return Service<InputSystem>(); }

}  // namespace velkaro
