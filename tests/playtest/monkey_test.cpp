// Lets `playtest monkey` loose on the game, as CI does, and holds what it says of itself.

#include <sys/wait.h>

#include <cstdlib>

#include "driver/temp_folder.h"
#include "engine/io/files.h"
#include "playtest/monkey_trace.h"
#include "playtest/playtest_fixture.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
  int exitCode;
  std::string out;
  std::string errors;
};

Outcome Monkey(std::string_view arguments) {
  const TempFolder scratch;
  const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("playtest");
  const std::string command = fmt::format("cd '{}' && '{}' {} </dev/null >out 2>errors",
                                          scratch.Path().string(), program.string(), arguments);
  const int exitCode = RunCommand(command, scratch.Path() / "errors");
  return {exitCode, ReadFile(scratch.Path() / "out"), ReadFile(scratch.Path() / "errors")};
}

// A short sample of what `playtest monkey` finds over many steps: every start, the days and nights between,
// with no error logged and no screen that cannot be left.
TEST(MonkeyTest, PlaysEveryStartWithoutAnErrorOrAStuckScreen) {
  const Outcome run = Monkey("--seed 2 --size 1280x720 monkey --steps 400");
  EXPECT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_THAT(run.out, HasSubstr("400 of 400 steps clean on seed 2"));
  EXPECT_THAT(run.out, testing::ContainsRegex(
                           "starts: [1-9]\\d* from the title, [1-9]\\d* new runs, [1-9]\\d* late runs"));
  EXPECT_THAT(run.out, testing::ContainsRegex("came back to a day [1-9]"));
  for (const char* action : {"tap ", "drag ", "key ", "pad ", "stick ", "wait "})
    EXPECT_THAT(run.out, HasSubstr(action));
}

TEST(MonkeyTest, RefusesStepsItCannotTake) {
  const std::pair<std::string, std::string> cases[] = {
      {"monkey --steps 0", "needs at least one step"},
      {"monkey --steps many", "\"many\" is not a whole number"},
      {"monkey --fast", "takes no '--fast'"},
      {"monkey --trace -1", "fewer than no actions"},
  };
  for (const auto& [arguments, reason] : cases) {
    const Outcome run = Monkey(arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    EXPECT_THAT(run.errors, HasSubstr(reason)) << arguments;
  }
}

// A screen with no way out is told by what led to it; a failure on the way out, such as an error that a tap
// there raised, by the taps that looked for one.
TEST(MonkeyTest, AFailureListsTheTriesAtAWayOutOnlyWhereTheyMayBeTheCause) {
  MonkeyTrace trace(2);
  for (const char* action : {"tap A", "tap B", "looks for a way out"}) trace.Note(action);
  trace.LookForAWayOut(true);
  for (const char* action : {"way out: tap Close", "tap C", "tap D"}) trace.Note(action);
  const std::string before = "\nthe last 2 actions:\n  tap B\n  looks for a way out";
  EXPECT_EQ(trace.Text(false), before);
  EXPECT_EQ(trace.Text(true), before + "\nthen the last 2 of 3 tries at a way out:\n  tap C\n  tap D");

  trace.LookForAWayOut(false);
  trace.Note("tap E");
  EXPECT_EQ(trace.Text(true), "\nthe last 2 actions:\n  looks for a way out\n  tap E");

  // Without a trace the tries are still counted, for the message of a stuck screen.
  MonkeyTrace untraced(0);
  untraced.LookForAWayOut(true);
  untraced.Note("tap F");
  EXPECT_EQ(untraced.Tries(), 1);
  EXPECT_EQ(untraced.Text(true), "");
}

}  // namespace
}  // namespace velkaro
