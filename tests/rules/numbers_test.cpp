/*
 * Checks the arithmetic of the rules against values worked out by hand: modifier stacks, damage,
 * rounding, weighted picks and plane geometry. Tests that draw random numbers, change globals or
 * read logged errors run on FreshTest, while the fixed geometry needs no fixture. Random results
 * are checked by their bounds or by their share over many draws, not by exact values.
 */
#include <cmath>
#include <queue>

#include "config/global_keys.h"
#include "config/tables.h"
#include "rules/bool_value_compose.h"
#include "rules/float_numeric.h"
#include "rules/game_utils.h"
#include "rules/my_helper.h"
#include "rules/my_util.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using NumbersTest = FreshTest;

TEST(FloatNumericTest, AppliesTheKindsInOrderAndAddsPercentagesUp) {
  FloatNumeric number(10);
  number.AddModifier(ModifierType::Final2Add, {1});
  number.AddModifier(ModifierType::FinalPctAdd, {-10});
  number.AddModifier(ModifierType::FinalAdd, {3});
  number.AddModifier(ModifierType::PctAdd, {25});
  number.AddShare(0.25f);
  number.AddModifier(ModifierType::Add, {2});
  // Modifiers are only collected until Update works them out, so the value is still 0 here.
  EXPECT_EQ(number.Value(), 0);
  // The steps are 10 + 2 = 12, times 1.5 for both shares of 25% together = 18, plus 3 = 21, times
  // 0.9 = 18.9, plus 1 = 19.9. The order of the calls above does not matter.
  EXPECT_FLOAT_EQ(number.Update(), 19.9f);

  number.RemoveModifier(ModifierType::PctAdd, {25});
  // No modifier of 7 was added, so this removes nothing and the 2 stays. With one share of 25%
  // left the result is 12 x 1.25 = 15, then 18, 16.2 and 17.2.
  number.RemoveModifier(ModifierType::Add, {7});
  EXPECT_FLOAT_EQ(number.Update(), 17.2f);
  // The base of 10 less 11 stops at 0.
  EXPECT_EQ(number.MinusBase(11), 0);
}

TEST(BoolValueComposeTest, HoldsUntilTheLastReasonGoes) {
  BoolValueCompose stopped;
  for (const char* reason : {"frozen", "frozen", "dead"}) stopped.Set(reason, true);
  EXPECT_FALSE(stopped.OnlyHasKey("dead"));
  // Reasons are a set, not a count: "frozen" was given twice, yet one removal takes it away. Set
  // returns whether any reason is left.
  EXPECT_TRUE(stopped.Set("frozen", false));
  EXPECT_TRUE(stopped.OnlyHasKey("dead"));
  EXPECT_FALSE(stopped.Set("dead", false));
}

TEST_F(NumbersTest, DefenceStopsAShareAndSomePointsButNeverTheLastOne) {
  TablesUtil::Load();
  // The base of the logarithm is 1.5 plus a tenth of the defence: 2.5 at a defence of 10, and 10
  // at 85, where the logarithm of 1e30 is 30.
  SetGlobal(kArmourLogArgument, "1e30");
  SetGlobal(kArmourLogBase, "1.5");
  SetGlobal(kArmourPerLogBase, "10");
  SetGlobal(kArmourPerFlatPoint, "4");
  // The logarithm is 170 with no defence, 75.39 at 10 and 30 at 85.
  EXPECT_FLOAT_EQ(GameUtils::CalDamage(100, 0), 100);
  EXPECT_FLOAT_EQ(GameUtils::CalDamage(100, 10), 72.5f);
  EXPECT_FLOAT_EQ(GameUtils::CalDamage(100, 85), 8.75f);
  // Here 30% of 50 is 15, less 21.25 is below zero, so the least damage of 1 is dealt.
  EXPECT_EQ(GameUtils::CalDamage(50, 85), 1);
}

TEST_F(NumbersTest, RoundsHalvesToEvenAndForgivesTheLastDigit) {
  // The exact results are 2.5 and 3.5, and each goes to the even neighbour, 2 and 4.
  EXPECT_EQ(GameUtils::PercentCal(10, 0.25f), 2);
  EXPECT_EQ(GameUtils::PercentCal(14, 0.25f), 4);
  EXPECT_EQ(MyUtil::ToPercentShow(0.145f), "14%");
  EXPECT_EQ(MyUtil::ToPercentShow(0.155f), "16%");
  EXPECT_EQ(MyUtil::ToPercentShow2(0.125f), "12.5%");
  EXPECT_EQ(MyHelper::RoundToHundredths(0.165f), 0.16f);
  // ToInt goes down, not towards zero, as -0.5 giving -1 shows. A value within float error of a
  // whole number counts as that number.
  for (const auto& [value, whole] : {std::pair{2.9999999f, 3}, {2.9f, 2}, {-0.5f, -1}, {1.5000001f, 1}}) {
    EXPECT_EQ(MyHelper::ToInt(value), whole) << value;
  }
  // This is the largest float below 1 and passes as 1, while 0.9999 is too far off.
  EXPECT_TRUE(MyHelper::IsGe(0.99999994f, 1));
  EXPECT_TRUE(MyHelper::IsGe(0.0f, 0));
  EXPECT_FALSE(MyHelper::IsGe(0.9999f, 1));

  EXPECT_EQ(MyUtil::PercentShowToFloat("25%"), 0.25f);
  // Text that is not a number gives 0 and logs an error, which has to be taken here for the check.
  EXPECT_EQ(MyUtil::PercentShowToFloat("x%"), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("Invalid percentage format: x"));
}

TEST_F(NumbersTest, MergesIntoCountersListsAndQueues) {
  OrderedMap<std::string, int> counters;
  // A missing key starts from nothing, and the call returns the new total: 5, then 3. Lists and
  // queues get the item at their end.
  DictionaryHelper::MergeAdd(counters, "kills", 5);
  EXPECT_EQ(DictionaryHelper::MergeAdd(counters, "kills", -2), 3);
  OrderedMap<int, std::vector<int>> lists;
  OrderedMap<int, std::queue<int>> queues;
  for (const int item : {7, 8}) {
    DictionaryHelper::MergeAdd(lists, 1, item);
    DictionaryHelper::MergeAdd(queues, 1, item);
  }
  EXPECT_THAT(lists[1], ElementsAre(7, 8));
  EXPECT_EQ(queues[1].front(), 7);
}

TEST_F(NumbersTest, RandomPicksFollowTheirWeightsAndNeverRepeat) {
  int picks[4] = {};
  // The weights add up to 4, so item 1 should come in a quarter of 4000 draws. The margin of 100
  // is more than three standard deviations, about 27 each.
  for (int i = 0; i < 4000; ++i) ++picks[MyUtil::RandomByWeight<int>({{1, 1}, {2, 0}, {3, 3}})];
  EXPECT_NEAR(picks[1], 1000, 100);
  EXPECT_EQ(picks[2], 0);
  // With no weight at all there is nothing to pick, and the result is the type's default value.
  EXPECT_EQ(MyUtil::RandomByWeight<int>({{7, 0}}), 0);

  // Asking for more than there is gives each element once, in any order.
  EXPECT_THAT(MyUtil::RandomElements<int>({1, 2, 3}, 5), testing::UnorderedElementsAre(1, 2, 3));
  EXPECT_THAT(MyUtil::RandomDistribution(4, 2), ElementsAre(1, 1, 0, 0));
}

MATCHER_P2(IsAt, x, y, "") { return Distance(arg, Vec2(x, y)) < 1e-4f; }

// Whole degrees keep float noise out of the comparison. The zero vector counts as 0, which is why
// the centre of a sector shows up as a leading 0 below.
std::vector<int> Angles(const std::vector<Vec2>& directions) {
  std::vector<int> angles;
  for (const Vec2 direction : directions) angles.push_back(RoundToInt(AngleOf(direction)));
  return angles;
}

TEST(GeometryTest, FansSectorsAndGrids) {
  // The first shot goes straight ahead at 90 degrees, and the others alternate to both sides in
  // steps of 10.
  EXPECT_THAT(Angles(MyUtil::Shoot({0, 1}, 4, 10)), ElementsAre(90, 100, 80, 110));
  // The centre comes first, then the arc from -50 in steps of 30. After 40 the next point would
  // pass the edge at 50.
  EXPECT_THAT(Angles(MyUtil::SectorPoints({0, 0}, {1, 0}, 2, 100)), ElementsAre(0, -50, -20, 10, 40));
  // The direction is not normalised: its length of 2 times 3 puts the point 6 away, at x = 7.
  EXPECT_THAT(MyUtil::SectorPoints({1, 1}, {2, 0}, 3, 0), ElementsAre(IsAt(1, 1), IsAt(7, 1)));
  EXPECT_THAT(MyUtil::DistributeInBox({{0, 0}, {3, 4}}, 2, 2),
              ElementsAre(IsAt(1, 1), IsAt(1, 3), IsAt(3, 1), IsAt(3, 3)));

  // The edges belong to the sector: (2, 0) lies at the full radius and (1, -1) at exactly 45
  // degrees, half the opening. (1, -1.05) is about 46 degrees off and falls outside.
  const std::pair<Vec2, bool> targets[] = {{{0, 0}, true},     {{2, 0}, true},       {{1, -1}, true},
                                           {{2.1f, 0}, false}, {{1, -1.05f}, false}, {{-1, 0}, false}};
  for (const auto& [target, inside] : targets) {
    EXPECT_EQ(MyUtil::IsInSector(target, {0, 0}, {1, 0}, 2, 90), inside) << target.x << ", " << target.y;
  }
}

TEST(GeometryTest, TheFirstOfTheNearestWins) {
  const Vec2 points[] = {{5, 0}, {0, 2}, {2, 0}};
  const std::vector<const Vec2*> items{&points[0], &points[1], &points[2]};
  const auto at = [](const Vec2* point) { return *point; };
  // The points (0, 2) and (2, 0) are equally near, so the earlier one in the list is returned. A
  // filter that accepts none gives null.
  EXPECT_EQ(GameUtils::FindMinDistance(items, {0, 0}, at), items[1]);
  EXPECT_EQ(GameUtils::FindMinDistance(items, {0, 0}, at, [](const Vec2*) { return false; }), nullptr);
}

TEST_F(NumbersTest, RandomPointsStayInTheirShapes) {
  const Rect fence{{-2, -1}, {2, 1}};
  float furthest = 0;
  for (int i = 0; i < 300; ++i) {
    furthest = std::max(furthest, Length(GameUtils::RandomPosInCircle({0, 0}, 4)));
    // The centres lie inside the fence, beyond its sides and beyond its corners, but each circle
    // of 1.5 reaches it, so a common point exists.
    for (const Vec2 center : {Vec2{0, 0}, {0, 2}, {3, 0}, {2.5f, 1.5f}, {-2.5f, -1.5f}, {-2.1f, 1.1f}}) {
      const Vec2 point = GameUtils::RandomPosInCircleAndRect(center, 1.5f, fence);
      ASSERT_TRUE(fence.Grown(1e-3f).Contains(point) && Distance(point, center) < 1.501f)
          << center.x << ", " << center.y;
    }
  }
  // The furthest of 300 points lies between 1.899 and 2.001, so the 4 passed to RandomPosInCircle
  // is a diameter. RandomPosInCircleAndRect takes a radius.
  EXPECT_NEAR(furthest, 1.95f, 0.051f);
}

TEST_F(NumbersTest, ACircleThatMissesTheRectangleStillGivesAFinitePoint) {
  const Rect fence{{-2, -1}, {2, 1}};
  // A centre straight below the fence or straight to its left is moved to the nearest point of the
  // fence's edge.
  EXPECT_THAT(GameUtils::RandomPosInCircleAndRect({0.5f, -9}, 1, fence), IsAt(0.5f, -1));
  EXPECT_THAT(GameUtils::RandomPosInCircleAndRect({-9, 0.5f}, 1, fence), IsAt(-2, 0.5f));
  EXPECT_THAT(GameUtils::RandomPosInCircleAndRect({9, 9}, 1, fence), IsAt(1, 1));
}

}  // namespace
}  // namespace velkaro
