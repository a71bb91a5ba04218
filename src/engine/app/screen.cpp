/*
 * Holds the state that game and window share, and hands requests on as signals.
 */
#include "engine/app/screen.h"

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace velkaro {

void ScreenState::SetResolution(glm::ivec2 size, bool fullScreen) {
  _fullScreen = fullScreen;
  OnResolutionAsked.Raise(size, fullScreen);
}

void ScreenState::SwitchFullScreen(glm::ivec2 windowedSize) {
  if (OnFullScreenSwitchAsked.HasListeners()) {
    OnFullScreenSwitchAsked.Raise(windowedSize, !_fullScreen);
  } else {
    // Stored first, because SetResolution changes _fullScreen and !_fullScreen would then name the
    // old mode.
    _unheardSwitch = {windowedSize, !_fullScreen};
    SetResolution(windowedSize, !_fullScreen);
  }
}

void ScreenState::Quit(int exitCode) {
  _quitting = true;
  _exitCode = exitCode;
}

void ScreenState::QuitWithError(const std::string& message) {
  LogError("{}", message);
  _fatalError = message;
  Quit(1);
}

void ScreenState::SetActualSize(Vec2 size) {
  // A size below one pixel is ignored, which keeps CanvasScale above 0. An unchanged size raises
  // nothing.
  if (size.x >= 1 && size.y >= 1 && std::exchange(_size, size) != size) OnResized.Raise();
}

ScreenState& Screen() { return Service<ScreenState>(); }

}  // namespace velkaro
