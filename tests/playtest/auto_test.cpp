// The automatic player, run as a program.

#include <algorithm>

#include "engine/io/json.h"
#include "playtest/playtest_fixture.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

using AutoTest = PlaytestTest;

TEST_F(AutoTest, AnIdleRunIsLostByItsDaysAloneAndItsSeedGivesTheSameRunTwice) {
  const std::vector<Json> first = JsonLines("--seed 5 auto --runs 2 --policy idle");
  ASSERT_EQ(first.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Json& run = first[i];
    EXPECT_EQ(run.At("seed").AsInt(), 5 + i);
    EXPECT_EQ(run.At("outcome").AsString(), "loss");
    // It holds out for a night or more before the camp falls.
    EXPECT_GE(run.At("day").AsInt(), 2);
    EXPECT_GT(run.At("score").AsInt(), 0);
    EXPECT_EQ(run.At("errors").AsInt(), 0);
    EXPECT_GT(run.At("game_seconds").AsDouble(), 0);
    EXPECT_GT(run.At("wall_seconds").AsDouble(), 0);
    EXPECT_EQ(run.At("state_hash").AsString().size(), 16u);
  }
  EXPECT_NE(first[0].At("state_hash"), first[1].At("state_hash"));

  const std::vector<Json> again = JsonLines("--seed 6 auto --policy idle");
  ASSERT_EQ(again.size(), 1u);
  for (const char* field : {"outcome", "day", "score", "state_hash"})
    EXPECT_EQ(again[0].At(field), first[1].At(field)) << field;
}

// The two rules that only raise the score, by 5% and 10%, leave the run as it was.
TEST_F(AutoTest, TheScoreRulesChangeTheScoreAlone) {
  const std::vector<Json> small = JsonLines("--seed 6 auto --policy idle --rule 14");
  const std::vector<Json> large = JsonLines("--seed 6 auto --policy idle --rule 15");
  ASSERT_EQ(small.size(), 1u);
  ASSERT_EQ(large.size(), 1u);
  for (const char* field : {"outcome", "day", "game_seconds"})
    EXPECT_EQ(small[0].At(field), large[0].At(field)) << field;
  const double smallScore = small[0].At("score").AsDouble();
  const double largeScore = large[0].At("score").AsDouble();
  EXPECT_GT(largeScore, smallScore);
  EXPECT_NEAR(largeScore / 1.1, smallScore / 1.05, 2);
}

// Rules given together are all chosen, in whatever order they are given: were one of them left out, the two
// runs would differ in score.
TEST_F(AutoTest, SeveralRulesAreChosenTogether) {
  const std::vector<Json> one = JsonLines("--seed 6 auto --policy idle --rule 14 --rule 15");
  const std::vector<Json> other = JsonLines("--seed 6 auto --policy idle --rule 15 --rule 14");
  ASSERT_EQ(one.size(), 1u);
  ASSERT_EQ(other.size(), 1u);
  for (const char* field : {"outcome", "day", "game_seconds", "score"})
    EXPECT_EQ(one[0].At(field), other[0].At(field)) << field;
}

// A survivor put into the lab is back for the night: its job starts only on the electricity that the repairs
// and the jobs served before it leave. Once the workshop's job, served first, took a unit that the lab's
// subject needed, and left them out of a night. On this seed the lab gives four mutations while the
// workshop's jobs draw on the same electricity.
TEST_F(AutoTest, ASurvivorPutIntoTheLabIsBackForTheNight) {
  const std::vector<Json> runs = JsonLines("--seed 110 auto --difficulty 1");
  ASSERT_EQ(runs.size(), 1u);
  const Json::Object& uses = runs[0].At("uses").AsObject();
  EXPECT_TRUE(std::ranges::any_of(uses, [](const auto& use) { return use.first.starts_with("mutation:"); }));
  EXPECT_FALSE(std::ranges::any_of(uses, [](const auto& use) { return use.first == "away:mutation"; }));
}

// A taller lab only lets a mutation grow, and the lab gives a first mutation to whoever at home has none
// before it raises any: past the level of its administrator, it is raised only for a mutation that it then
// raises. An earlier player raised it while some at home still had none, and never raised a mutation; on
// this seed the lab gives two first mutations and takes an administrator.
TEST_F(AutoTest, TheLabIsRaisedOnlyForAMutationThatItRaises) {
  const std::vector<Json> runs = JsonLines("--seed 311 auto --difficulty 1");
  ASSERT_EQ(runs.size(), 1u);
  const Json::Object& uses = runs[0].At("uses").AsObject();
  const auto counted = [&](std::string_view what) {
    return std::ranges::any_of(uses, [&](const auto& use) { return use.first.starts_with(what); });
  };
  EXPECT_TRUE(counted("mutation:"));
  EXPECT_TRUE(counted(fmt::format("staff:{}", kMutationLab.Key())));
  const Json* upgrades = runs[0].At("uses").Find(fmt::format("upgrade:{}", kMutationLab.Key()));
  const int toItsAdministrator = 4;  // from level 1 to the level that takes one, 5
  EXPECT_TRUE(!upgrades || upgrades->AsInt() <= toItsAdministrator || counted("mutation-level:"));
}

// Each night played has its figures: [day, share of the house's health lost, buildings fallen, survivors
// knocked down, kills]. An idle camp plays every night until its house falls on the last. The good camp on
// this seed has put up three buildings by day 7, and on that night loses them all and then its house.
TEST_F(AutoTest, EachNightPlayedIsRecordedAsItEnded) {
  const std::vector<Json> idle = JsonLines("--seed 100 auto --policy idle");
  ASSERT_EQ(idle.size(), 1u);
  const Json::Array& idleNights = idle[0].At("nights").AsArray();
  const int lastDay = idle[0].At("day").AsInt();
  ASSERT_EQ(std::ssize(idleNights), lastDay);
  for (int day = 1; day <= lastDay; ++day) {
    const Json::Array& night = idleNights[day - 1].AsArray();
    ASSERT_EQ(night.size(), 5u);
    EXPECT_EQ(night[0].AsInt(), day);
    if (day < lastDay) {
      EXPECT_LT(night[1].AsInt(), 100) << day;
    }
    EXPECT_EQ(night[2].AsInt(), 0) << day;
    EXPECT_GT(night[4].AsInt(), 0) << day;
  }
  EXPECT_EQ(idleNights.back().AsArray()[1].AsInt(), 100);

  const std::vector<Json> good = JsonLines("--seed 4001 auto --difficulty 3");
  ASSERT_EQ(good.size(), 1u);
  ASSERT_EQ(good[0].At("outcome").AsString(), "loss");
  const Json::Array& goodNights = good[0].At("nights").AsArray();
  ASSERT_FALSE(goodNights.empty());
  int built = 0;
  for (const auto& [what, count] : good[0].At("uses").AsObject())
    built += what.starts_with("build:") ? count.AsInt() : 0;
  int fallen = 0;
  int previousDay = 0;
  for (const Json& each : goodNights) {
    const Json::Array& night = each.AsArray();
    EXPECT_GT(night[0].AsInt(), previousDay);
    previousDay = night[0].AsInt();
    fallen += night[2].AsInt();
  }
  const Json::Array& lost = goodNights.back().AsArray();
  EXPECT_EQ(lost[0].AsInt(), good[0].At("day").AsInt());
  EXPECT_EQ(lost[1].AsInt(), 100);
  EXPECT_EQ(lost[2].AsInt(), built);
  EXPECT_EQ(fallen, built);
  EXPECT_GE(lost[3].AsInt(), 1);
}

// Seed 4006 at difficulty 3 carries a feature from day 28 to its rescue on day 34; on day 32 the one who
// carries it is too tired to fight.
TEST_F(AutoTest, TwinsReplayTheFeaturedNightsAndLeaveTheRunAsItWas) {
  const std::vector<Json> plain = JsonLines("--seed 4006 auto --difficulty 3");
  const std::vector<Json> twinned = JsonLines("--seed 4006 auto --difficulty 3 --twins 1");
  const std::vector<Json> second = JsonLines("--seed 4006 auto --difficulty 3 --twins 2");
  ASSERT_EQ(plain.size(), 1u);
  ASSERT_EQ(twinned.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_FALSE(plain[0].Find("twins"));
  EXPECT_EQ(twinned[0].At("twins_left_out").AsInt(), 0);
  for (const char* field : {"outcome", "day", "score", "errors", "state_hash", "uses", "nights"})
    EXPECT_EQ(twinned[0].At(field), plain[0].At(field)) << field;

  const auto daysOf = [](const Json& run) {
    std::vector<int> days;
    for (const Json& twin : run.At("twins").AsArray()) days.push_back(twin.AsArray()[0].AsInt());
    return days;
  };
  EXPECT_THAT(daysOf(twinned[0]), testing::ElementsAre(28, 29, 30, 31, 33));
  EXPECT_THAT(daysOf(second[0]), testing::ElementsAre(29, 31, 33));

  // The two sides draw the same numbers, so that only the features taken off can part them; here they
  // change what the night comes to, not only how long it takes.
  int parted = 0;
  for (const Json& each : twinned[0].At("twins").AsArray()) {
    const Json::Array& twin = each.AsArray();
    ASSERT_EQ(twin.size(), 5u);
    EXPECT_GE(twin[1].AsInt(), 1);
    EXPECT_GE(twin[2].AsInt(), twin[1].AsInt());
    for (const Json& side : {twin[3], twin[4]}) {
      const Json::Array& figures = side.AsArray();
      ASSERT_EQ(figures.size(), 6u);
      EXPECT_FALSE(figures[0].AsBool());
      EXPECT_GT(figures[4].AsInt(), 0);
      EXPECT_GT(figures[5].AsDouble(), 0);
    }
    const Json::Array& kept = twin[3].AsArray();
    const Json::Array& stripped = twin[4].AsArray();
    parted += kept[2] != stripped[2] || kept[4] != stripped[4];
  }
  EXPECT_GE(parted, 1);
}

TEST_F(AutoTest, BadOptionsAreRefusedWithTheReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"auto --policy clever", "'--policy clever' is no option of auto"},
      {"auto --goal moon", "'--goal moon' is no option of auto"},
      {"auto --runs 0", "at least one run"},
      {"auto --difficulty 9", "There is no difficulty 9"},
      {"auto --runs", "An argument is missing"},
      {"auto --rule 99", "There is no run rule 99"},
      {"auto --rule 14 --rule 99", "There is no run rule 99"},
      {"auto --without 99", "There is no building 99"},
      {"auto --twins 0", "every 1st featured morning or more"},
  };
  ExpectRefused(cases);
}

}  // namespace
}  // namespace velkaro
