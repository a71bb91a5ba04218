// One seeded run of the automatic player to each way a run can end, as CI plays them. The seeds are ones that
// end early on the game's own tables; a change of balance may call for others (see docs/balance.md).

#include "engine/core/strings.h"
#include "engine/io/json.h"
#include "playtest/playtest_fixture.h"

namespace velkaro {
namespace {

struct Ending {
  std::string_view arguments;
  std::string_view outcome;
  int fewestDays;
  int mostDays;
};

class EndingsTest : public PlaytestTest {
 protected:
  // Plays the run and holds its one line to the ending.
  void Play(const Ending& ending) const {
    const Outcome run = Playtest(ending.arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> lines = Split(run.out, '\n');
    ASSERT_FALSE(lines.empty()) << run.errors;
    const Json line = Json::Parse(lines.front());
    EXPECT_EQ(line.At("outcome").AsString(), ending.outcome);
    EXPECT_EQ(line.At("errors").AsInt(), 0);
    EXPECT_GE(line.At("day").AsInt(), ending.fewestDays);
    EXPECT_LE(line.At("day").AsInt(), ending.mostDays);
    EXPECT_GT(line.At("score").AsInt(), 0);
  }
};

// A camp that is never tended holds out for the first night, and falls within a fortnight.
TEST_F(EndingsTest, AnIdleCampFallsWithinAFortnight) {
  Play({"--seed 100 auto --policy idle", "loss", 2, 15});
}

// The radio's call brings the rescue: the normal ending.
TEST_F(EndingsTest, ACarefulCampIsRescuedByRadio) {
  Play({"--seed 107 auto --goal radio", "normal", 25, 60});
}

// The finished antibody: the perfect ending.
TEST_F(EndingsTest, ACarefulCampFindsTheAntibody) {
  Play({"--seed 508 auto --goal antibody", "perfect", 25, 60});
}

}  // namespace
}  // namespace velkaro
