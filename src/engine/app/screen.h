#pragma once

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace velkaro {

// The size of the screens that everything is designed for.
constexpr Vec2 kReferenceSize{1920, 1080};

// What the game knows and asks of its window. With no window it works just the same.
class ScreenState {
 public:
  // In pixels.
  Vec2 Size() const { return _size; }
  // The size of the whole display.
  Vec2 DisplaySize() const { return _displaySize; }
  bool IsFullScreen() const { return _fullScreen; }
  // Screen pixels to one pixel of the reference size, which always fits in whole.
  float CanvasScale() const { return glm::min(_size.x / kReferenceSize.x, _size.y / kReferenceSize.y); }

  // Full screen uses the display's own size.
  void SetResolution(glm::ivec2 size, bool fullScreen);
  // The player's key for full screen, from a window of the given size. Whoever keeps the player's choice of
  // resolution answers it, so that the choice follows the key; with no one yet, as while the game starts, the
  // window just switches, and the last such switch is kept for whoever comes to keep the choice.
  void SwitchFullScreen(glm::ivec2 windowedSize);
  struct FullScreenSwitch {
    glm::ivec2 windowedSize;
    bool fullScreen;
  };
  std::optional<FullScreenSwitch> TakeUnheardSwitch() { return std::exchange(_unheardSwitch, std::nullopt); }
  // 0 leaves only the display's refresh rate.
  int FrameRateCap() const { return _frameRateCap; }
  void SetFrameRateCap(int framesPerSecond) { _frameRateCap = framesPerSecond; }
  bool IsPointerVisible() const { return _pointerVisible; }
  void SetPointerVisible(bool visible) { _pointerVisible = visible; }

  // The program ends after this frame.
  void Quit(int exitCode = 0);
  bool IsQuitting() const { return _quitting; }
  int ExitCode() const { return _exitCode; }
  // Tells the player why the game cannot go on, in a message box where there is a display, and quits.
  void QuitWithError(const std::string& message);
  const std::string& FatalError() const { return _fatalError; }

  Signal<> OnResized;
  // Raised for the window.
  Signal<glm::ivec2, bool> OnResolutionAsked;
  // The size to go back to, and whether full screen is asked for.
  Signal<glm::ivec2, bool> OnFullScreenSwitchAsked;

  // For the window.
  void SetActualSize(Vec2 size);
  void SetDisplaySize(Vec2 size) { _displaySize = size; }

 private:
  Vec2 _size = kReferenceSize;
  Vec2 _displaySize{3840, 2160};
  std::string _fatalError;
  std::optional<FullScreenSwitch> _unheardSwitch;
  int _frameRateCap = 0;
  int _exitCode = 0;
  bool _fullScreen = false;
  bool _pointerVisible = true;
  bool _quitting = false;
};

ScreenState& Screen();

}  // namespace velkaro
