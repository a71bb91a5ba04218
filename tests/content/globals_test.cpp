// What the rules take for granted about the global values.

#include <cmath>
#include <set>

#include "config/global_keys.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "support/content_fixture.h"

namespace velkaro {
namespace {

using GlobalsTest = ContentTest;

// Far longer than any run is likely to last.
constexpr int kLastDay = 200;
// Serves twice: as the last level that a key with a placeholder expands to, and as the ceiling for
// both halves of a PairKey value.
constexpr int kTopLevel = 10;

// The rows that a key stands for.
std::vector<std::string> RowNames(const std::string& key) {
  if (key.find("{0}") == std::string::npos) return {key};
  // The condition groups as (a || b) ? 2 : 1, so both named keys start at level 2. The stage start
  // day yields the rows for 2, 3 and 4, the mutation cost those for 2 to 10, and any other
  // levelled key those for 1 to 10.
  const int first = key == kEpidemicStageStartDay.name || key == kMutationLevelUpCost.name ? 2 : 1;
  const int last = key == kEpidemicStageStartDay.name ? 4 : kTopLevel;
  std::vector<std::string> names;
  for (int level = first; level <= last; ++level) names.push_back(FormatIndexed(key, {level}));
  return names;
}

// The rows of the keys that global_keys.h declares with a type and a unit; both are regular expressions.
std::vector<std::string> DeclaredRows(std::string_view type, std::string_view unit = R"(\w+)") {
  // Doubled braces become single ones in fmt, so "PairKey" with the default unit gives (?:PairKey)
  // k\w+\{"([^"]+)", Unit::(?:\w+)\}, and the one capture is the key's name. The groups keep an
  // alternation such as "IntKey|IntLevelKey" from splitting the whole pattern, and the leading
  // space keeps a type from matching the tail of a longer one.
  const std::string pattern = fmt::format(R"re( (?:{}) k\w+\{{"([^"]+)", Unit::(?:{})\}})re", type, unit);
  std::vector<std::string> names;
  for (const Mention& key : MentionsInFiles("src/config/global_keys.h", "Unit::", pattern)) {
    std::ranges::copy(RowNames(key.name), std::back_inserter(names));
  }
  // Callers loop over the result, so without this check a pattern that matched nothing would let
  // them pass without testing a single row.
  EXPECT_THAT(names, testing::Not(testing::IsEmpty())) << pattern;
  return names;
}

const std::string& ValueOf(const std::string& name) { return Tables().TbGlobalConfig[name].Value; }

// The comparison counts repeats and works both ways: a key without a row, a row without a key and
// a name used by two rows all fail.
TEST_F(GlobalsTest, EveryKeyHasOneExplainedRow) {
  std::vector<std::string> names;
  std::set<int> ids;
  for (const cfg::GlobalConfig& row : Tables().TbGlobalConfig.DataList()) {
    names.push_back(row.Name);
    EXPECT_TRUE(ids.insert(row.Id).second) << row.Name << " has the id of another row";
    EXPECT_FALSE(row.Unit.empty() || row.Desc.empty()) << row.Name;
  }
  EXPECT_THAT(names, testing::UnorderedElementsAreArray(DeclaredRows(R"(\w+)")));
}

TEST_F(GlobalsTest, EveryValueIsOfItsKeysKind) {
  for (const std::string& name : DeclaredRows("IntKey|IntLevelKey")) {
    EXPECT_TRUE(TryParseInt(ValueOf(name))) << name;
  }
  for (const std::string& name : DeclaredRows("FloatKey|FloatLevelKey|DifficultyKey")) {
    EXPECT_TRUE(TryParseFloat(ValueOf(name))) << name;
  }
  for (const std::string& name : DeclaredRows("PairKey")) {
    const auto [lo, hi] = ParseIntPair(ValueOf(name));
    EXPECT_TRUE(1 <= lo && lo <= hi && hi <= kTopLevel) << name;
  }
}

// Both ends are inclusive and a missing upper end means no limit, so a kPercent of 100 passes and
// 100.5 does not. Units join the declaration pattern as they stand, which is why one entry can
// cover several. A unit that is in no entry has no range here.
TEST_F(GlobalsTest, EveryValueSuitsItsUnit) {
  const struct {
    std::string_view units;
    float least;
    float most = INFINITY;
  } ranges[] = {
      {"kDays", 1},
      {"kChance|kShare", 0, 1},
      {"kPercent", 0, 100},
      {"kEnergy", -100, 100},
      {"kCount|kCoins|kScore|kPoints|kWeight|kSeconds|kMilliseconds|kPixels|kFactor", 0},
      // Slower than 34 px/s, a walker is taken to be stuck.
      {"kPixelsPerSecond", 50},
  };
  for (const auto& [units, least, most] : ranges) {
    for (const std::string& name : DeclaredRows(R"(\w+)", units)) {
      const float value = ParseFloat(ValueOf(name));
      EXPECT_TRUE(least <= value && value <= most) << name << " is " << value;
    }
  }
}

// A difficulty overrides a global through the column named after that global's id: a DifficultyKey
// whose row has id 12 needs the column Config12. The match is exact, so changing such an id, or
// the type of its key, means changing the columns too. An empty Difficult is enough to list them.
TEST_F(GlobalsTest, ExactlyTheDifficultyKeysHaveTheIdsOfTheOverrideColumns) {
  std::vector<std::string> wanted = {"Id", "Name", "Desc", "InitScoreFactor"};
  for (const std::string& name : DeclaredRows("DifficultyKey")) {
    wanted.push_back(fmt::format("Config{}", Tables().TbGlobalConfig[name].Id));
  }
  std::vector<std::string> columns;
  for (const cfg::Column& column : cfg::Difficult().Columns()) columns.emplace_back(column.name);
  EXPECT_THAT(columns, testing::UnorderedElementsAreArray(wanted));
}

TEST_F(GlobalsTest, LowerBoundsLieBelowUpperBounds) {
  const std::pair<GlobalKey, GlobalKey> ranges[] = {
      {kZombieBatchMin, kZombieBatchLimit},
      {kTideBatchMin, kTideBatchLimit},
      {kVisitorHealthMin, kVisitorHealthLimit},
      {kVisitorAttackMin, kVisitorAttackLimit},
      {kVisitorDefenseMin, kVisitorDefenseLimit},
      {kVisitorHealthGrowthMin, kVisitorHealthGrowthLimit},
      {kVisitorAttackGrowthMin, kVisitorAttackGrowthLimit},
      {kVisitorDefenseGrowthMin, kVisitorDefenseGrowthLimit},
      {kVisitorWeaponLevelMin, kVisitorWeaponLevelLimit},
      {kYellowEnergyFrom, kGreenEnergyFrom},
      {kEndingExperimentNumberMin, kEndingExperimentNumberLimit},
      {kMidRangeWeaponFrom, kLongRangeWeaponFrom},
      {kSmallFenceWidth, kLargeFenceWidth},
      {kSmallFenceHeight, kLargeFenceHeight},
      {kStrollPauseMin, kStrollPauseLimit},
      {kFastBattleSpeed, kFastestBattleSpeed},
  };
  // The two ends must differ, since equal values fail. Both are parsed from their text as floats,
  // so the same comparison serves every pair in the list.
  for (const auto& [low, high] : ranges) {
    EXPECT_LT(ParseFloat(GlobalText(low)), ParseFloat(GlobalText(high))) << low.name;
  }
  // Equality is allowed here, unlike in the pairs above.
  EXPECT_LE(Global(kEarliestBossTime), Global(kNightLength));
  EXPECT_LT(Global(kEpidemicStageStartDay, 2), Global(kEpidemicStageStartDay, 3));
  EXPECT_LT(Global(kEpidemicStageStartDay, 3), Global(kEpidemicStageStartDay, 4));
}

TEST_F(GlobalsTest, SingleValuesAreWhatTheRulesAssume) {
  EXPECT_GT(Global(kCertainDeathInfection), 1);
  EXPECT_GE(Global(kFounderDefense), 1);
  EXPECT_GE(Global(kVisitorDefenseMin), 1);
  EXPECT_GE(Global(kExpeditionEnergyPerDay), 1);
  EXPECT_GE(Global(kShotgunPellets), 1);
  EXPECT_EQ(Global(kAdministratorUnlockLevel), 5);
  EXPECT_GT(Global(kPopupGameSpeed), 0);
  EXPECT_LT(Global(kPopupGameSpeed), 1);
  EXPECT_GT(Global(kFastBattleSpeed), 1);
  EXPECT_TRUE(Tables().TbResolution.GetOrDefault(Global(kDefaultResolutionId)));
}

// Counted from the default, each bound must be a whole number of steps away. A default of 30 with
// bounds 10 and 60 gives 20 and 30, which pass; a default of 32 gives 22, which leaves 2 and
// fails. A default that equals a bound is fine.
TEST_F(GlobalsTest, TheAutoRestStepperReachesBothOfItsBounds) {
  constexpr int kStep = 5;
  for (const int distance :
       {Global(kAutoRestDefault) - Global(kAutoRestMin), Global(kAutoRestMax) - Global(kAutoRestDefault)}) {
    EXPECT_GE(distance, 0);
    EXPECT_EQ(distance % kStep, 0);
  }
}

// A full warehouse loses goods, even paid ones.
TEST_F(GlobalsTest, TheWarehouseNeverFills) {
  // Every chest a weapon and every reward doubled, plus the trader's goods, piles and expeditions.
  const int mostSlotsInADay = 2 * Global(kChestsPerNightMax) + 20;
  // With 10 chests a night the day's most is 2 * 10 + 20 = 40 slots, so over 200 days the limit
  // must be above 8000.
  EXPECT_GT(Global(kWarehouseSlotLimit), mostSlotsInADay * kLastDay);
  EXPECT_GE(Global(kWarehouseStackLimit), 1);
}

// The quotient of logarithms is the percentage of a hit that still lands. Halving it takes a
// denominator twice as large, which means squaring the log's argument: from a base of 1.05,
// defence 50 would have to bring it to about 1.1025. The second check accepts 35 to 65.
TEST_F(GlobalsTest, DefenceTakesOffNothingAtZeroAndAboutHalfAtFifty) {
  const auto percentTaken = [](float defense) {
    return std::log(Global(kArmourLogArgument)) /
           std::log(Global(kArmourLogBase) + defense / Global(kArmourPerLogBase));
  };
  // At a base of 1 the logarithm is 0 and the quotient has no finite value; below 1 it turns
  // negative.
  EXPECT_GT(Global(kArmourLogBase), 1);
  EXPECT_GT(Global(kArmourPerFlatPoint), 0);
  EXPECT_GE(percentTaken(0), 99.5f);
  EXPECT_NEAR(percentTaken(50), 50, 15);
}

TEST_F(GlobalsTest, EveryLevelCostsExperience) {
  // Every level is tried, not just the first, because a negative slope could pull a later cost
  // under 1. With base 10, slope 5 and power 1.5, level 4 costs 10 + 20 + 8 = 38.
  for (float next = 2; next <= kLastDay; ++next) {
    ASSERT_GE(
        Global(kNextLevelBase) + Global(kNextLevelSlope) * next + std::pow(next, Global(kNextLevelPower)), 1);
  }
}

TEST_F(GlobalsTest, TheRiskOfAnExpeditionIsNeverNegative) {
  // Energy can pass 100, so the tiredness term can come as near to 0 as it likes.
  for (const FloatKey base : {kNearExpeditionRisk, kMidExpeditionRisk, kFarExpeditionRisk}) {
    // The offset is in percent and the base risk is a fraction, hence the division: an offset of
    // 10 needs a base of at least 0.1.
    EXPECT_GE(Global(base), Global(kRiskOffset) / 100) << base.name;
  }
  EXPECT_GT(Global(kRiskFullEnergy), 0);
  EXPECT_GT(Global(kRiskPerCompanion), 0);
}

TEST_F(GlobalsTest, EveryDifficultyKeepsTheRewardsSound) {
  for (const cfg::Difficult& difficulty : Tables().TbDifficult.DataList()) {
    SCOPED_TRACE(difficulty.Name);
    // An override always holds, so an empty cell would be a 0 in the game.
    for (const cfg::Column& column : difficulty.ColumnsToRead()) EXPECT_NE(column.Text(), "0") << column.name;
    for (const DifficultyKey chance : {kPlainZombieShare, kSpecialNightChance, kExpeditionFindChance}) {
      EXPECT_LE(Global(chance, difficulty), 1) << chance.name;
    }
    EXPECT_GT(Global(kExperienceLogBase, difficulty), 1);
    EXPECT_GT(Global(kFoodMaxLogBase, difficulty), 1);
    // This is the food maximum on day 1, its lowest, since the logarithm grows with the day. An
    // offset of 7 and a log base of 2 give log2(8) = 3, so the minimum reward may be 3 at most.
    EXPECT_GE(std::log(Global(kFoodMaxDayOffset) + 1) / std::log(Global(kFoodMaxLogBase, difficulty)),
              Global(kFoodRewardMin));

    for (float day = 1; day <= kLastDay; ++day) {
      const float low = std::pow(Global(kCoinsLowDayOffset) + day, Global(kCoinsLowPower)) +
                        Global(kCoinsLowBase, difficulty);
      const float high = std::pow(Global(kCoinsHighDayOffset) + day, Global(kCoinsHighPower)) +
                         Global(kCoinsHighBase, difficulty) + Global(kCoinsHighPerDay) * day;
      // Fractions are dropped before comparing, so 12.1 and 12.9 fail although the first is
      // smaller: both become 12. The two curves have their own powers and could cross late in a
      // run, hence the check on each day.
      ASSERT_LT(std::trunc(low), std::trunc(high)) << "coins on day " << day;
    }
  }
}

}  // namespace
}  // namespace velkaro
