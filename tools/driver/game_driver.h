#pragma once

#include <glm/vec2.hpp>

#include <filesystem>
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
  void Boot(const GameOptions& options = {});
};

}  // namespace velkaro
