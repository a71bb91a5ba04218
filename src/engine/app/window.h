#pragma once

#include <functional>
#include <string>

namespace velkaro {

struct WindowOptions {
  std::string title;
  // A picture's path.
  std::string icon;
};

// Opens the window and the sound, calls `start`, and runs frames until the window is closed or the game
// quits. F11 and Alt+Enter switch full screen. Gives the exit code; the player is told of a failure.
int RunInWindow(const WindowOptions& options, const std::function<void()>& start);

}  // namespace velkaro
