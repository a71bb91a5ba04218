/*
 * Turns SDL events into the input system's own messages. Handle sorts each event by type and
 * passes fingers and gamepads to their own methods, while mouse and keys go through the free
 * functions. Positions are posted in pixels with y up, so SDL's y is flipped on the way. The
 * object keeps only the open gamepads and the finger being followed.
 */
#include "engine/app/sdl_input.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "engine/app/screen.h"
#include "engine/input/input.h"

namespace velkaro {
namespace {

const std::map<int, PadButton> kButtons{{SDL_CONTROLLER_BUTTON_A, PadButton::South},
                                        {SDL_CONTROLLER_BUTTON_B, PadButton::East},
                                        {SDL_CONTROLLER_BUTTON_X, PadButton::West},
                                        {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
                                        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadButton::LeftShoulder},
                                        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
                                        {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
                                        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
                                        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
                                        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
                                        {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
                                        {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back}};

// With 2 pixels per point on a screen 1080 pixels high, a mouse y of 100 is pixel 200 from the top
// and is posted as 880.
void PostMouse(int x, int y, float pixelsPerPoint) {
  const Vec2 point = Vec2(x, y) * pixelsPerPoint;
  Input().Post(input::PointerMove{{point.x, Screen().Size().y - point.y}});
}

void PostKey(const SDL_KeyboardEvent& key) {
  const bool down = key.state == SDL_PRESSED;
  // Ctrl+V becomes typed text instead of a key press, though the release of the key is still
  // posted as a key.
  if (down && key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
    char* clipboard = SDL_GetClipboardText();
    const std::string text = clipboard;
    SDL_free(clipboard);
    // Only the first line is pasted: "one\ntwo" posts "one". Without a line break, find_first_of
    // gives npos and substr keeps the whole text.
    return Input().Post(input::Text{text.substr(0, text.find_first_of("\r\n"))});
  }
  std::string name = SDL_GetKeyName(key.keysym.sym);
  // Key names are posted in lower case, so SDL's "Left Shift" arrives as "left shift".
  std::ranges::transform(name, name.begin(),
                         [](unsigned char letter) { return static_cast<char>(SDL_tolower(letter)); });
  Input().Post(input::Key{name, down, key.repeat != 0});
}

}  // namespace

SdlInput::~SdlInput() {
  for (SDL_GameController* gamepad : _gamepads) SDL_GameControllerClose(gamepad);
}

void SdlInput::Handle(const SDL_Event& event, float pixelsPerPoint) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // SDL also makes mouse events out of touches. HandleFinger posts those touches itself, so
      // without this test they would count twice.
      if (event.motion.which != SDL_TOUCH_MOUSEID) PostMouse(event.motion.x, event.motion.y, pixelsPerPoint);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      // The pointer is moved first, so that the press or release lands where the button event
      // happened.
      PostMouse(event.button.x, event.button.y, pixelsPerPoint);
      Input().Post(input::PointerButton{event.type == SDL_MOUSEBUTTONDOWN});
      break;
    case SDL_MOUSEWHEEL: return Input().Post(input::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    case SDL_TEXTINPUT: return Input().Post(input::Text{event.text.text});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event);
    default: return HandleGamepad(event);
  }
}

void SdlInput::HandleFinger(const SDL_Event& event) {
  const SDL_TouchFingerEvent& finger = event.tfinger;
  if (event.type == SDL_FINGERDOWN && !_finger) _finger = finger.fingerId;
  // Also true while no finger is followed, since an empty optional equals no id. A second finger
  // is ignored until the first is lifted, and even then has to come down anew to count.
  if (_finger != finger.fingerId) return;
  // SDL gives fingers as fractions of the window, so no pixelsPerPoint is needed: (0.25, 0.25) on
  // 1920 by 1080 becomes (480, 810).
  Input().Post(input::PointerMove{Vec2(finger.x, 1 - finger.y) * Screen().Size(), true});
  if (event.type != SDL_FINGERMOTION) Input().Post(input::PointerButton{event.type == SDL_FINGERDOWN, true});
  if (event.type == SDL_FINGERUP) _finger.reset();
}

void SdlInput::HandleGamepad(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    // Here `which` is a device index, but in the removal event below it is an instance id, hence
    // the different lookups.
    if (SDL_GameController* gamepad = SDL_GameControllerOpen(event.cdevice.which))
      _gamepads.push_back(gamepad);
    Input().Post(input::PadPlug{!_gamepads.empty()});
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(event.cdevice.which);
    // Closes only what was opened here. An unknown id gives null, which the list never holds.
    if (std::erase(_gamepads, gamepad) > 0) SDL_GameControllerClose(gamepad);
    Input().Post(input::PadPlug{!_gamepads.empty()});
  } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
    const auto button = kButtons.find(event.cbutton.button);
    if (button != kButtons.end())
      Input().Post(input::PadPress{button->second, event.cbutton.state == SDL_PRESSED});
  } else if (event.type == SDL_CONTROLLERAXISMOTION && event.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
    // The axes are in SDL's order, but its y is down.
    const auto axis = static_cast<PadAxis>(event.caxis.axis);
    // The raw range is lopsided, -32768 to 32767, so the lowest value would come out just under -1
    // without the clamp.
    const float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX);
    Input().Post(input::PadMove{axis, axis == PadAxis::LeftY || axis == PadAxis::RightY ? -value : value});
  }
}

}  // namespace velkaro
