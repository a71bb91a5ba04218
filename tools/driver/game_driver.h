#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "driver/driver.h"

namespace velkaro {

struct GameOptions {
  uint64_t seed = 1;
  // Empty keeps the data folder that is set.
  std::filesystem::path dataFolder;
  // A folder of tables that stand in for the game's (see docs/content.md).
  std::filesystem::path tables;
  // "English", "Chinese", "ChineseTw" or "Japanese": the language of the system that the game finds itself
  // on.
  std::string language = "English";
  glm::ivec2 size{1920, 1080};
};

// Boots the real game, as `main` does, and drives it.
class GameDriver : public Driver {
 public:
  // Ends whatever was running: only the data folder is left of it.
  // No frame has run on return, so there is still time to change `Settings()` or `Kits()`.
  void Boot(const GameOptions& options = {});
  // Boots and goes through the whole start-up, with the splash in one long frame.
  void BootToTitle(const GameOptions& options = {});
  // The same for a game that has just been booted.
  void SkipToTitle();
  // Until that scene has been entered. Throws with the game's own reason if it quits instead.
  void WaitForScene(std::string_view name);

  // These wait for the ad that has been asked for. The first lets it run out and the second closes it early;
  // on return the game has heard the result.
  void WatchAd();
  void SkipAd();

  // What `ContinueToNextMorning` calls on its way, each once.
  struct NightHooks {
    // As soon as the day screen is up, before the day is ended.
    std::function<void()> atDay;
    // As soon as the night screen is up.
    std::function<void()> atNight;
    // Once the night screen has been up, as the night's summary or its loss shows, before the settlement
    // books the night.
    std::function<void()> atEnd;
  };
  // From the title: continues the stored run, ends its day and plays the night through to the next morning,
  // or to its loss, answering only what stands in the way. Gives the day that it reached.
  int ContinueToNextMorning(const NightHooks& hooks = {});
};

}  // namespace velkaro
