/*
 * Runs the game in a window when there are no arguments, and otherwise answers on the console and
 * ends. Only the first argument is looked at. The exit code is RunInWindow's own, 0 after --help
 * or --version, or 2 for an unknown option.
 */
#include <fmt/core.h>

#include <string_view>
#include <vector>

#include "app/log_files.h"
#include "app/version.h"
#include "engine/app/window.h"
#include "engine/io/files.h"
#include "game/game.h"

namespace {

constexpr int kUsageError = 2;

void PrintHelp() {
  fmt::print(
      "Velkaro: run a camp of survivors by day, and hold it against the zombies by night.\n"
      "\n"
      "Usage: velkaro [--help | --version]\n"
      "\n"
      "Play with the mouse, a touch screen, the keyboard or a gamepad. F11 switches full screen.\n"
      "Saves, logs and the optional settings.json are in {}\n",
      velkaro::DataFolder().string());
}

}  // namespace

int main(int argc, char** argv) {
  // Skips the program's own name in argv[0]. The views point into argv, which lasts as long as the
  // program.
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.empty()) {
    // The log files begin here, so that they also tell of a window or a sound device that would not open.
    velkaro::Logs();
    return velkaro::RunInWindow({.title = "Velkaro", .icon = "WindowIcon"}, velkaro::StartGame);
  }
  if (arguments[0] == "--help") {
    PrintHelp();
  } else if (arguments[0] == "--version") {
    fmt::print("Velkaro {}\n", velkaro::GameVersion());
  } else {
    // Goes to stderr, so a script that reads the output does not take it for an answer.
    fmt::print(stderr, "velkaro: unknown option '{}'. Try 'velkaro --help'.\n", arguments[0]);
    return kUsageError;
  }
  return 0;
}
