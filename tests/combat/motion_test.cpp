/*
 * Checks how units move and strike in the arena, and above all who wins when several parties want
 * to steer them. A plain goal gives way to an order, an order to an errand, and an errand to a
 * taunt, while stops are kept by key and hold until the last key is gone. Later tests cover speed
 * modifiers, the lines drawn to goals, and the reach and timing of attacks. Many of the waits rest
 * on a walking speed of 2 units per second.
 */
#include "camp/game_manager.h"
#include "combat/arena.h"
#include "combat/effects/stat_modifiers.h"
#include "engine/render/sprite.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using MoveTest = ArenaTest;

TEST_F(MoveTest, AUnitTurnsAlongItsPathRatherThanTowardsItsGoal) {
  // The way round the wall leads to the right first.
  Navigation().Rebuild({{-10, -10}, {10, 10}}, {Shape::Box({-4, 1.5f}, {14, 0.5f})});
  auto& unit = Walker();
  // The wall is 14 wide around x = -4, so it runs from -11 to 3 and shuts the left side of a field
  // that begins at -10. The goal lies to the left, but the only way leads round the right end.
  unit.Move()->SetTargetPos({-1, 3});
  Wait(0.5f);
  EXPECT_TRUE(FacesRight(unit));
  EXPECT_EQ(Playing(unit), "walk");

  WaitUntil([&] { return Distance(unit.Position(), {-1, 3}) < 0.5f; }, 10);
  EXPECT_FALSE(FacesRight(unit));
}

TEST_F(MoveTest, AnOrderOverrulesTheUnitUntilItTimesOutOrShouldHaveArrived) {
  auto& unit = Walker();
  HealtherMove& move = *unit.Move();
  move.MoveTo({9, 0}, 1);
  Wait(0.8f);
  // Giving the order again renews its limit: 1.6 seconds after the first order it still holds, and
  // it runs out 1 second after the second.
  move.MoveTo({9, 0}, 1);
  Wait(0.8f);
  move.SetTargetPos({-9, 0});
  EXPECT_EQ(move.TargetPos(), Vec2(9, 0));
  EXPECT_NEAR(unit.Get<Sprite>("IndicateLine2").WorldBounds().max.x, 9, 0.1f);

  Wait(0.3f);
  EXPECT_FALSE(move.IsControlMoving() || unit.Child("IndicateLine2").IsActive());

  // One unit at speed 2 takes half a second, so after 0.6 the order is over although its limit is
  // 10 seconds.
  move.MoveTo(unit.Position() + Vec2(0, 1), 10);
  Wait(0.6f);
  move.SetTargetPos({-9, 0});
  EXPECT_EQ(move.TargetPos(), Vec2(-9, 0));

  unit.SetStopControlMove("chest", true);
  EXPECT_FALSE(move.MoveTo({1, 1}, 1));
}

TEST_F(MoveTest, AnErrandOverrulesEverythingButATaunt) {
  auto& unit = Walker();
  HealtherMove& move = *unit.Move();
  const EventCount errands(Game().OnSurvivorForceMove);
  // This errand, given with true, is over once the unit has had time to arrive. The next one,
  // given with false, still binds the unit after 3 seconds, though its goal is just as near.
  unit.ForceMoveTo({1, 0}, true, kChestErrand);
  EXPECT_FALSE(unit.Get<NavAgent>().HasAvoidance());
  Wait(0.6f);
  EXPECT_FALSE(unit.IsForceMoving());

  unit.ForceMoveTo({2, 0}, false, kInfirmaryErrand);
  Wait(3);
  EXPECT_FALSE(move.MoveTo({5, 5}, 1));
  move.SetTargetPos({5, 5});
  EXPECT_EQ(move.TargetPos(), Vec2(2, 0));

  unit.GetHealther()->AddFightStatus(EffectFightStatusEnum::CaoFeng, "badger");
  EXPECT_FALSE(unit.ForceMoveTo({3, 0}, false, kChestErrand));
  // The errand refused under the taunt is not announced.
  EXPECT_EQ(errands(), 2);
  move.SetTargetPos({5, 5});
  EXPECT_EQ(move.TargetPos(), Vec2(5, 5));
}

TEST_F(MoveTest, AStopLastsUntilItsLastReasonIsGone) {
  auto& unit = Walker();
  unit.Move()->SetTargetPos({9, 0});
  unit.SetStopMove("net", true, 2);
  unit.SetStopMove("tongue", true);
  EXPECT_EQ(Playing(unit), "idle");

  // The timed stop has run out, but the other key still holds the unit. The goal set at the start
  // is kept, so the walk resumes without a new order.
  Wait(2.1f);
  EXPECT_THAT(unit.StopMoveKeys(), testing::ElementsAre("tongue"));
  EXPECT_NEAR(unit.Position().x, 0, 0.01f);

  unit.SetStopMove("tongue", false);
  EXPECT_EQ(Playing(unit), "walk");
  Wait(1);
  EXPECT_NEAR(unit.Position().x, 2, 0.2f);
}

TEST_F(MoveTest, StopsAreSetAndClearedOffTheMeshToo) {
  auto& unit = Walker();
  NavAgent& agent = unit.Get<NavAgent>();
  Frames();
  agent.SetEnabled(false);
  // The agent is off the mesh and cannot be halted now, so the stop has to be remembered and
  // applied once it is back. The second half asks the same of the release.
  unit.SetStopMove("knocked back", true);
  agent.SetEnabled(true);
  unit.Move()->SetTargetPos({9, 0});
  Wait(0.5f);
  EXPECT_NEAR(unit.Position().x, 0, 0.01f);

  agent.SetEnabled(false);
  unit.SetStopMove("knocked back", false);
  agent.SetEnabled(true);
  unit.Move()->SetTargetPos({9, 0});
  Wait(0.5f);
  EXPECT_GT(unit.Position().x, 0.5f);
}

TEST_F(MoveTest, ANewMovementInheritsNoHaltFromTheLastOne) {
  auto& unit = Walker();
  unit.SetStopMove("dead", true);
  unit.Move()->Remove();
  Frames();

  // The agent belongs to the unit and outlives the removed movement, so the new one must clear the
  // halt and restore avoidance.
  unit.Self().Add<DollMove>();

  EXPECT_FALSE(unit.Get<NavAgent>().IsStopped());
  EXPECT_TRUE(unit.Get<NavAgent>().HasAvoidance());
}

TEST_F(MoveTest, ModifiersChangeSpeedAndStrideOnTopOfTheRunsHaste) {
  auto& unit = Walker();
  unit.Get<DollMove>().pace = 1.5f;
  unit.PlayMoveAnim();
  // Legs and ground speed must change by the same factor, or the feet would slip.
  const auto expectFactor = [&](float factor) {
    EXPECT_FLOAT_EQ(unit.Get<NavAgent>().Speed(), 2 * factor);
    EXPECT_FLOAT_EQ(unit.SkeletonAnimation()->Current()->timeScale, factor);
  };

  unit.GetHealther()->AddEffectModifier("puddle", std::make_shared<EffectSpeedModifier>(0.5f));
  unit.GetHealther()->AddEffectModifier("bugle", std::make_shared<EffectSpeedAddModifier>(1), 1);
  // While both last, 1.5 * 0.5 * (1 + 1) = 1.5; once the bugle ends, 1.5 * 0.5 = 0.75 is left. The
  // bugle's effect object goes with its modifier.
  Wait(0.9f);
  expectFactor(1.5f);
  EXPECT_TRUE(unit.HasEffectObject("bugle"));

  Wait(0.2f);
  expectFactor(0.75f);
  EXPECT_FALSE(unit.HasEffectObject("bugle"));
}

TEST_F(MoveTest, APuddleDoesNoHarmToThoseWhoCannotWalk) {
  auto& scarecrow = Stand();
  auto& rooted = Walker({2, 0});
  rooted.Get<DollMove>().speed = 0;
  // One has no movement and the other a speed of zero, so there is no stride to slow down and the
  // animation keeps its normal pace.
  for (DollController* unit : {&scarecrow, &rooted}) {
    unit->GetHealther()->AddEffectModifier("puddle", std::make_shared<EffectSpeedModifier>(0.5f));
    EXPECT_EQ(unit->SkeletonAnimation()->Current()->timeScale, 1);
  }
}

TEST_F(MoveTest, EachErrandHasOneLine) {
  AddAsset("templates/Line.xml", R"(<Sprite picture="Battle/errand-line"/>)");
  auto& unit = Walker();
  unit.AddIndicateLine("chest", "Line");
  unit.AddIndicateLine("chest", "Line");
  const Ref<Sprite> toBed = unit.AddIndicateLine("bed", "Line");
  unit.AddIndicateLinePos("bed", {0, -4});
  Frames();
  // One line for each key: the repeated "chest" adds nothing, and the position given for "bed"
  // only redirects the line it already has.
  EXPECT_EQ(unit.Child("EffectNoScale").ChildCount(), 2);

  unit.RemoveIndicateLine("chest");
  Wait(0.1f);
  EXPECT_FALSE(unit.HasIndicateLine("chest"));
  EXPECT_EQ(unit.Child("EffectNoScale").ChildCount(), 1);
  EXPECT_NEAR(toBed->WorldBounds().min.y, -4, 0.01f);
}

using AttackTest = ArenaTest;

TEST_F(AttackTest, TheReachIsTheRangePlusHalfTheBodyButNeverTiny) {
  auto& unit = Stand();
  DollAttack& attack = Arm(unit);
  EXPECT_FLOAT_EQ(attack.Get<Collider>().Radius(), 1.5f);
  unit.GetHealther()->As<Doll>()->range = 0.1f;
  // The new range reaches the collider through this call, and 0.7 is the floor that then applies.
  attack.RefreshColliderRadius();
  EXPECT_FLOAT_EQ(attack.Get<Collider>().Radius(), 0.7f);
}

TEST_F(AttackTest, StrikesComeWithTheCoolDownAndWaitOutAStop) {
  auto& unit = Stand();
  const DollAttack& attack = Arm(unit);
  Stand({1, 0}, kZombieLayer);
  Wait(2.2f);
  EXPECT_EQ(attack.strikes, 2);
  EXPECT_TRUE(FacesRight(unit));

  unit.SetStopAttack("stun", true);
  unit.SetStopAttack("shock", true);
  Wait(3);
  unit.SetStopAttack("stun", false);
  EXPECT_EQ(attack.strikes, 2);
  // The cool-down runs on during the stop, so the strike follows at once when the last key is
  // lifted, with no wait in between.
  EXPECT_TRUE(attack.IsAttackReady());
  unit.SetStopAttack("shock", false);
  EXPECT_EQ(attack.strikes, 3);
}

TEST_F(AttackTest, NobodyStrikesOrIsStruckOutOfTheFight) {
  auto& resting = Stand();
  resting.GetHealther()->SetIsFight(false);
  const DollAttack& byResting = Arm(resting);
  Stand({1, 0}, kZombieLayer);
  const DollAttack& atResting = Arm(Stand({6, 0}));
  Stand({7, 0}, kZombieLayer).GetHealther()->SetIsFight(false);

  Wait(0.2f);

  EXPECT_EQ(byResting.strikes + atResting.strikes, 0);
  // Being ready still shows that no cool-down was spent on a strike that never came.
  EXPECT_TRUE(byResting.IsAttackReady() && atResting.IsAttackReady());
}

}  // namespace
}  // namespace velkaro
