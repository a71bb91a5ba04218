#pragma once

#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace velkaro {

enum class PadButton {
  South,
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  Up,
  Down,
  Left,
  Right,
  Start,
  Back,
  Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

struct Gamepad {
  std::array<bool, static_cast<size_t>(PadButton::Count)> buttons{};
  std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};

  bool IsHeld(PadButton button) const { return buttons[static_cast<size_t>(button)]; }
  // Triggers go from 0 to 1.
  float Axis(PadAxis axis) const { return axes[static_cast<size_t>(axis)]; }
  // Y is up, and a stick at rest gives exactly zero.
  Vec2 LeftStick() const;
  Vec2 RightStick() const;
};

// The real mouse, or the one that a gamepad moves. Positions are screen pixels from the bottom left.
struct Mouse {
  Vec2 position{0};
  bool leftButton = false;
};

// What the player used last.
enum class ControlScheme { KeyboardAndMouse, Gamepad, Touch };
// "Keyboard&Mouse", "Gamepad" or "Touch".
std::string_view SchemeName(ControlScheme scheme);

// "Navigate" is W/A/S/D, the arrows, the pad and the left stick; "Submit" is Enter, Space and the south
// button; "Cancel" is Escape and the east button.
struct InputAction {
  // A key's name, or "dpad", "leftStick", "buttonSouth" or "buttonEast".
  std::string control;
  // For "Navigate".
  Vec2 direction{0};
};

// What a device reports. The window and the game driver both speak through these.
namespace input {
struct PointerMove {
  Vec2 position;
  bool touch = false;
};
struct PointerButton {
  bool down;
  bool touch = false;
};
struct Wheel {
  Vec2 notches;
};
// Names are in lower case: "a", "escape", "return", "space", "left", "f11".
struct Key {
  std::string name;
  bool down;
  bool repeat = false;
};
struct Text {
  std::string text;
};
struct PadPress {
  PadButton button;
  bool down;
};
struct PadMove {
  PadAxis axis;
  float value;
};
struct PadPlug {
  bool connected;
};
using Event = std::variant<PointerMove, PointerButton, Wheel, Key, Text, PadPress, PadMove, PadPlug>;
}  // namespace input

// The state of the keyboard, mouse, touch screen and gamepad, and the actions made of them.
class InputSystem {
 public:
  bool IsKeyHeld(std::string_view name) const { return _held.contains(name); }
  // True for the one frame in which it went down.
  bool WasKeyPressed(std::string_view name) const { return _pressed.contains(name); }
  // The last one used, if any is plugged in.
  const Gamepad* CurrentGamepad() const { return _gamepad ? &*_gamepad : nullptr; }

  const Mouse& RealMouse() const { return _mouse; }
  // Puts the real mouse somewhere; this does not count as the player using it.
  void WarpMouse(Vec2 position);
  // While it exists, the canvas treats it like any mouse.
  void AddVirtualMouse();
  void RemoveVirtualMouse();
  const Mouse* VirtualMouse() const { return _virtualMouse ? &*_virtualMouse : nullptr; }
  void SetVirtualMouse(Mouse state);

  ControlScheme Scheme() const { return _scheme; }
  void SuspendSchemeSwitching(bool suspended) { _schemeHeld = suspended; }

  // While a text field has the keyboard, keys raise no actions and read as not pressed.
  bool IsTyping() const { return _typist.IsAlive(); }
  void SetTypist(Owner typist) { _typist = std::move(typist); }
  // For something that covers the whole game. While the action's owner lives, keys read as not pressed and
  // nothing raises an action; "Cancel" calls this instead.
  void Capture(Action onCancel) { _captor = std::move(onCancel); }

  Signal<const InputAction&> OnNavigate;
  Signal<const InputAction&> OnSubmit;
  Signal<const InputAction&> OnCancel;
  Signal<> OnSchemeChanged;
  // Once a frame, when the devices have been read.
  Signal<> OnAfterUpdate;
  // Only while typing. Keys repeat while held.
  Signal<const std::string&> OnTextTyped;
  Signal<const std::string&> OnTypingKey;
  // Raised for the window.
  Signal<Vec2> OnWarpAsked;

  // Takes effect at the start of the next frame.
  void Post(input::Event event) { _queue.push_back(std::move(event)); }
  // For the frame loop.
  void Update();

 private:
  void Handle(const input::PointerMove& move);
  void Handle(const input::PointerButton& button);
  void Handle(const input::Wheel& wheel);
  void Handle(const input::Key& key);
  void Handle(const input::Text& text);
  void Handle(const input::PadPress& press);
  void Handle(const input::PadMove& move);
  void Handle(const input::PadPlug& plug);
  void Use(ControlScheme scheme);

  std::deque<input::Event> _queue;
  std::set<std::string, std::less<>> _held;
  std::set<std::string, std::less<>> _pressed;
  Mouse _mouse;
  std::optional<Mouse> _virtualMouse;
  std::optional<Gamepad> _gamepad;
  Vec2 _stickDirection{0};
  ControlScheme _scheme = ControlScheme::KeyboardAndMouse;
  bool _schemeHeld = false;
  Owner _typist;
  Action _captor;
};

InputSystem& Input();

}  // namespace velkaro
