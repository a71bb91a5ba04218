// Runs killed with SIGKILL at chosen moments, and what the game makes of what they left.

#include "playtest/playtest_fixture.h"

namespace velkaro {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Seed 3 kills a short run at a random moment, a long one as its preferences are written, another as its
// end is booked and a won one in its epilogue: a run booked as over could once be continued, and booked
// again, after a kill between the two writes, and a win killed in its epilogue went back to the morning of
// that day.
TEST_F(PlaytestTest, RunsKilledAtAnyMomentGoOnFromTheirLastSave) {
  const Outcome run =
      Playtest(fmt::format("--seed 3 --data-dir '{}' kill --kills 4", Scratch("runs").string()));
  EXPECT_EQ(run.exitCode, 0) << run.out << run.errors;
  EXPECT_THAT(run.out, HasSubstr("4 of 4 kills held"));
  EXPECT_THAT(run.out, ContainsRegex(R"("kind":"any".*"killed":true)"));
  EXPECT_THAT(run.out, ContainsRegex(R"("kind":"writing".*"killed":true.*"day_after":[1-9])"));
  EXPECT_THAT(run.out, ContainsRegex(R"("kind":"booking".*"killed":true.*"booked":true)"));
  EXPECT_THAT(run.out, ContainsRegex(R"("kind":"ending".*"killed":true.*"booked":true)"));
}

TEST_F(PlaytestTest, KillRefusesWhatItCannotDo) {
  const std::pair<std::string, std::string> cases[] = {
      {"kill --kills 0", "at least one kill"},
      {"kill --fast", "kill takes no '--fast'"},
  };
  for (const auto& [arguments, reason] : cases) {
    const Outcome run = Playtest(arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    EXPECT_THAT(run.errors, HasSubstr(reason)) << arguments;
  }
}

}  // namespace
}  // namespace velkaro
