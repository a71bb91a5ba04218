/*
 * Gives each test a process that looks newly started. The constructor listens for errors and then
 * restarts; the destructor drops the services before it checks what was logged, so errors from
 * their teardown count too.
 */
#include "support/fresh_test.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/core/clock.h"
#include "engine/core/service.h"
#include "engine/io/files.h"

namespace velkaro {

FreshTest::FreshTest()
    : _listener([this](const LogRecord& record) {
        if (record.IsError()) _errors.push_back(record.message);
      }) {
  Restart();
}

FreshTest::~FreshTest() {
  ResetServices();
  EXPECT_THAT(_errors, testing::IsEmpty()) << "The test logged errors";
}

void FreshTest::Restart(uint64_t seed) {
  ResetServices();
  Clock().Fix(seed);
  SetDataFolder(_dataFolder.Path());
}

void FreshTest::EndProcess(int code) {
  std::error_code ignored;
  std::filesystem::remove_all(_dataFolder.Path(), ignored);
  _exit(code);
}

void FreshTest::BlockSaves() {
  // The folder gets a child, so that a plain remove can't clear it away either.
  std::filesystem::create_directories(DataFolder() / "preferences.json.new" / "in-the-way");
}

void FreshTest::UnblockSaves() { std::filesystem::remove_all(DataFolder() / "preferences.json.new"); }

int SoakSize(int quick, int full) { return std::getenv("VELKARO_SOAK") ? full : quick; }

}  // namespace velkaro
