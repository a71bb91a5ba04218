// Drawing the real game into pictures, as `playtest auto --draw` does.

#include <fstream>
#include <sstream>

#include "driver/prepared_runs.h"
#include "engine/io/json.h"
#include "engine/render/camera.h"
#include "playtest/playtest_fixture.h"
#include "support/battle_test.h"

namespace velkaro {
namespace {

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime defines this function, so it is declared and called only in builds that
// have that runtime.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// What the process holds, in megabytes: its resident memory, or under the address sanitizer, which keeps
// freed blocks back for a while, what is allocated and not yet freed.
double HeldMegabytes() {
#ifdef __SANITIZE_ADDRESS__
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024 * 1024);
#else
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string line; std::getline(status, line);) {
    // The six characters of "VmRSS:" are cut off; the extraction then skips the blanks and stops
    // before the unit, so "VmRSS:  204800 kB" reads as 204800 and comes back as 200 megabytes.
    if (line.starts_with("VmRSS:")) std::istringstream(line.substr(6)) >> kilobytes;
  }
  return kilobytes / 1024;
#endif
}

class DrawingTest : public BattleTest {};

TEST_F(DrawingTest, DrawingEveryFrameIntoAPictureKeepsMemoryLevel) {
  StartLateRun();
  EnterDay();
  const auto drawFor = [this](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames();
      (void)Camera::Screenshot();
    }
  };
  // These frames come before the first measurement, so that what is allocated once, on first use,
  // does not count as growth.
  drawFor(60);
  const double before = HeldMegabytes();
  drawFor(600);
  // Spread over 600 frames, 50 megabytes is about 85 kilobytes a frame: a steady leak above that
  // fails, while small swings pass.
  EXPECT_LT(HeldMegabytes() - before, 50) << "megabytes, from " << before;
}

using DrawnRunTest = PlaytestTest;

TEST_F(DrawnRunTest, ADrawnRunIsTheSameRunAndNotesItsMemoryOnItsFirstDay) {
  // Two lines are expected from one run: the memory note of day 1 comes first, then the run's own
  // result, which is compared below.
  const std::vector<Json> drawn =
      JsonLines("--seed 5 --size 1280x720 auto --policy idle --draw 600 --memory");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].At("seed").AsInt(), 5);
  EXPECT_EQ(drawn[0].At("day").AsInt(), 1);
  EXPECT_GT(drawn[0].At("resident_mb").AsDouble(), 10);

  const std::vector<Json> plain = JsonLines("--seed 5 --size 1280x720 auto --policy idle");
  ASSERT_EQ(plain.size(), 1u);
  for (const char* field : {"outcome", "day", "score", "state_hash"})
    EXPECT_EQ(drawn[1].At(field), plain[0].At(field)) << field;
}

TEST_F(DrawnRunTest, DialogTimesNamesTheWindowsThatATourOpensAndTheTour) {
  const Outcome run = Playtest("--size 1280x720 dialog-times framework-dialogs");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  // The pattern lets any number of spaces pad the column, and its newline holds the tour's name to
  // the end of the line.
  EXPECT_THAT(run.out, testing::ContainsRegex("ms  Dialog2 +in framework-dialogs\n"));
  EXPECT_THAT(run.out, testing::HasSubstr("Repeated openings"));
}

}  // namespace
}  // namespace velkaro
