// One seed gives one run, however many copies of the game play it at the same time.

#include "engine/core/strings.h"
#include "engine/io/json.h"
#include "playtest/playtest_fixture.h"

namespace velkaro {
namespace {

constexpr int kCopies = 3;

class SameSeedTest : public PlaytestTest {};

TEST_F(SameSeedTest, ThreeCopiesOfAGoodRunPlayedAtOnceEndInTheSameState) {
  // The link /proc/self/exe leads to the running test binary, so the playtest program has to stand
  // in the same folder.
  const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("playtest");
  std::string command = fmt::format("cd '{}' && {{", Scratch("").string());
  for (int copy = 0; copy < kCopies; ++copy) {
    // Each copy runs in a background subshell and writes files that carry its own number, so no
    // copy overwrites what another reports.
    command += fmt::format(" ('{}' --seed 3 auto --policy good >out{} 2>errors{}; echo $? >code{}) &",
                           program.string(), copy, copy, copy);
  }
  // The wait keeps the shell until the copies have ended, so their files are complete when read.
  // Its status says nothing of a copy that failed, hence the code files.
  ASSERT_EQ(std::system((command + " wait; }").c_str()), 0);

  std::vector<Json> runs;
  for (int copy = 0; copy < kCopies; ++copy) {
    const std::string name = std::to_string(copy);
    EXPECT_EQ(Trim(ReadFile(Scratch("code" + name))), "0") << ReadFile(Scratch("errors" + name));
    runs.push_back(Json::Parse(Trim(ReadFile(Scratch("out" + name)))));
  }
  // Without this, three empty hashes would count as equal.
  EXPECT_EQ(runs[0].At("state_hash").AsString().size(), 16u);
  for (int copy = 1; copy < kCopies; ++copy) {
    for (const char* field : {"outcome", "day", "score", "game_seconds", "state_hash"})
      EXPECT_EQ(runs[copy].At(field), runs[0].At(field)) << field << " of copy " << copy;
  }
}

}  // namespace
}  // namespace velkaro
