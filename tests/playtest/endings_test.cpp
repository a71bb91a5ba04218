// One seeded run of the automatic player to each way a run can end, as CI plays them. The seeds are ones that
// end early on the game's own tables; a change of balance may call for others (see docs/balance.md).

#include <algorithm>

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
  // What the run's `uses` must count at least once, by the start of their names.
  std::vector<std::string_view> done = {};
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
    const Json::Object& uses = line.At("uses").AsObject();
    for (const std::string_view what : ending.done) {
      EXPECT_TRUE(std::ranges::any_of(uses, [&](const auto& use) { return use.first.starts_with(what); }))
          << what;
    }
  }
};

// A camp that is never tended holds out for the first night, and falls within a fortnight.
TEST_F(EndingsTest, AnIdleCampFallsWithinAFortnight) {
  Play({"--seed 100 auto --policy idle", "loss", 2, 15});
}

// The radio's call brings the rescue: the normal ending. On the way the player does each of its errands that
// reaches a screen of its own, so that a control they tap cannot move unseen (prop:11, the signal booster, is
// used from the day's props dialog, order:boss from the night's card of orders, and staff:9 from the power
// room's administrator dialog).
TEST_F(EndingsTest, ACarefulCampIsRescuedByRadio) {
  Play({"--seed 127 auto --goal radio",
        "normal",
        25,
        60,
        {"build:9", "build:5", "equip:", "pile:", "prop:", "prop:11",
         "power:", "mutation:", "feature:", "order:boss", "staff:9"}});
}

// A camp that never starts the transmitter is never rescued: it plays on long past the day that its radio
// brings the rescue on this seed (day 31), until it falls, and loses survivors to infection on the way.
TEST_F(EndingsTest, ACampThatNeverCallsForHelpPlaysOnUntilItFalls) {
  Play({"--seed 107 auto --goal none", "loss", 36, 1000, {"build:", "upgrade:", "dead:infection"}});
}

// The finished antibody: the perfect ending.
TEST_F(EndingsTest, ACarefulCampFindsTheAntibody) {
  Play({"--seed 508 auto --goal antibody", "perfect", 25, 60});
}

}  // namespace
}  // namespace velkaro
