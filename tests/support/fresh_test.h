#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/temp_folder.h"
#include "engine/core/log.h"

namespace velkaro {

// The base of every test that touches process-wide state. It starts with no services, a fixed clock and an
// empty data folder, and fails on any logged error that it has not taken.
class FreshTest : public testing::Test {
 protected:
  FreshTest();
  ~FreshTest() override;

  // As if the program were closed and started again: only the data folder is kept.
  void Restart(uint64_t seed = 1);
  // Every write of the preferences fails from now on, as on a full or read-only disk, whoever the test runs
  // as: a folder stands where the new file is drafted.
  static void BlockSaves();
  static void UnblockSaves();
  // The errors logged so far, which then count as expected.
  std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
  // Ends a process of a death test, which runs no destructor, without leaving its folder behind.
  [[noreturn]] void EndProcess(int code);

 private:
  TempFolder _dataFolder;
  std::vector<std::string> _errors;
  LogListener _listener;
};

// The size of a soak test: small, unless the environment variable VELKARO_SOAK is set.
int SoakSize(int quick, int full);

}  // namespace velkaro
