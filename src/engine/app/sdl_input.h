#pragma once

#include <vector>

#include "engine/core/math.h"

union SDL_Event;
struct _SDL_GameController;

namespace velkaro {

// Passes what SDL reports of the keyboard, mouse, touch screen and gamepads on to the input system.
class SdlInput {
 public:
  SdlInput() = default;
  SdlInput(const SdlInput&) = delete;
  ~SdlInput();

  // On a high-density display the mouse is reported in points, which are larger than pixels.
  void Handle(const SDL_Event& event, float pixelsPerPoint = 1);

 private:
  void HandleFinger(const SDL_Event& event);
  void HandleGamepad(const SDL_Event& event);

  std::vector<_SDL_GameController*> _gamepads;
  // Only the first finger down counts.
  std::optional<int64_t> _finger;
};

}  // namespace velkaro
