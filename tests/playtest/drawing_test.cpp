// Drawing the real game into pictures, as `playtest auto --draw` does.

#include <fstream>
#include <sstream>

#include "driver/prepared_runs.h"
#include "engine/render/camera.h"
#include "support/battle_test.h"

namespace velkaro {
namespace {

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) std::istringstream(line.substr(6)) >> kilobytes;
  }
  return kilobytes / 1024;
}

class DrawingTest : public BattleTest {};

TEST_F(DrawingTest, DrawingEveryFrameIntoAPictureKeepsMemoryLevel) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "The sanitizer keeps what is freed for a while";
#endif
  StartLateRun();
  EnterDay();
  const auto drawFor = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames();
      (void)Camera::Screenshot();
    }
  };
  drawFor(60);
  const double before = ResidentMegabytes();
  drawFor(600);
  EXPECT_LT(ResidentMegabytes() - before, 50) << "megabytes, from " << before;
}

}  // namespace
}  // namespace velkaro
