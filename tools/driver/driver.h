#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace velkaro {

class Label;

// What the player holds. `Any` reaches each control the quickest way, by a synthetic mouse and the keyboard;
// the others use that device alone, as a player who has nothing else would.
enum class InputDevice { Any, Mouse, Touch, Gamepad };
// "mouse", "touch" or "gamepad".
InputDevice ParseInputDevice(std::string_view name);

// Plays whatever is in the scene as a player would: with no window, on a stepped clock, and only through real
// input and hit testing. Paths start under the canvas. What cannot be done throws an `Error` with the reason.
class Driver {
 public:
  static constexpr float kFrame = 1.0f / 60;

  void SetInputDevice(InputDevice device) { _device = device; }
  InputDevice InputDeviceInUse() const { return _device; }

  void Frames(int count = 1);
  // Runs after each frame that a driver steps, to draw or time it. It outlives the services.
  static std::function<void()>& AfterEachFrame();
  // In real time.
  void Wait(float seconds);
  void WaitUntil(const std::function<bool()>& condition, float timeout = 30,
                 std::string_view what = "the condition");
  // Until it is there and can be seen.
  Object& WaitFor(std::string_view path, float timeout = 30);
  // Until the pictures asked to be rasterised ahead are done: in real time, with no frame stepped meanwhile,
  // so that nothing new comes into view.
  void WaitForPicturesAhead();

  Object& Canvas() const;
  // Among objects of one name a shown one is preferred, and the topmost; "Items/#2" is the third shown child.
  Ref<Object> Find(std::string_view path) const;
  Object& At(std::string_view path) const;
  // Active, not transparent and at least partly on the screen.
  bool IsShown(std::string_view path) const;
  // That of the label there, or of the shown labels below it with " " between them; without tags.
  std::string Text(std::string_view path) const;
  // The shown objects, one a line, with their paths and texts.
  std::string Tree(std::string_view path = {}) const;

  // Fails on something missing, hidden or covered. It scrolls a list to the item (by the wheel, a drag of a
  // finger or holding the gamepad's south button while the stick moves), and gives an opening animation up to
  // a second to bring it in reach. What its list makes anew meanwhile is found again by its path.
  void Tap(std::string_view path) { Tap(At(path)); }
  void Tap(Object& object);
  // In screen pixels from the bottom left.
  void TapAt(Vec2 point, float holdSeconds = 0);
  void TapWorld(Vec2 point);
  void Hover(std::string_view path);
  void MoveTo(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  // Closes the dialog on top: Escape; with the mouse or a finger a tap beside it; with the gamepad its east
  // button.
  void Back();
  // "escape", "return", "a".
  void Key(std::string_view name);
  void Type(std::string_view text);
  void Press(PadButton button);
  void Tilt(PadAxis axis, float value);

  void Shot(const std::filesystem::path& file) const;
  // What a player would frown at on the screen now: text that overflows, is empty for want of a row or still
  // holds a placeholder, an image with no picture, and a control of `front` that is off the screen or
  // covered.
  std::vector<std::string> Flaws(const Object* front = nullptr) const;

 private:
  // Brings the pointer of the device there: the mouse moves, a finger waits above the screen, and the stick
  // steers the gamepad's pointer until it arrives.
  void Approach(Vec2 point);
  void SteerTo(Vec2 point);
  void PostPointer(Vec2 point);
  void PostButton(bool down);
  void ScrollTowards(Object& object);

  InputDevice _device = InputDevice::Any;
};

}  // namespace velkaro
