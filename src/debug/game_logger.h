#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>

namespace velkaro {

class Healther;
class InventoryItem;

// Writes every hit of a fight as a line of a comma-separated file, "log.csv" in the data folder, for a
// developer who tunes the numbers. A value that holds a comma, such as a list of supplies, is quoted, so that
// every line has the header's columns.
class GameLogger {
 public:
  GameLogger();
  explicit GameLogger(const std::filesystem::path& file);

  // Who hit whom, with what, and the target's health before and after. The weapon may be null.
  void AddLog(const Healther& from, const Healther& to, const InventoryItem* weapon, float attack,
              float defense, int oldHealth, int newHealth);
  void AddLog(std::span<const std::string> fields);
  // Later calls do nothing.
  void Close();

 private:
  void WriteLine(std::span<const std::string> fields);

  std::unique_ptr<std::ofstream> _sw;
  int _id = 1;  // of the next line
  float _startTime = 0;
};

}  // namespace velkaro
