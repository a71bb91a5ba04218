/*
 * Checks where zombies choose to walk, how their gait moves them, which way they face and how fast
 * they go. The night has buildings but no survivors, so a punchbag is the only person a zombie can
 * head for. Targets are read from the move component, while pace is read from both the navigation
 * agent and the animation, which have to agree.
 */
#include "night/zombies/zombie_move.h"

#include "engine/anim/skeleton.h"
#include "engine/nav/nav_agent.h"
#include "rules/float_numeric.h"
#include "zombie_fixture.h"

namespace velkaro {
namespace {

class ZombieMoveTest : public ZombieTest {
 protected:
  ZombieMoveTest() { BeginEmptyNight(); }
};

TEST_F(ZombieMoveTest, EachPreferenceHeadsForItsOwnTarget) {
  enum Decoy { kNone, kNear, kFar, kIgnored, kOutOfFight };
  // The first three stand in the same order as the goals array below, which they index; kNowhere
  // has no entry there and must be kept from it.
  enum Goal { kShortOfDecoy, kShortOfHouse, kHouseWall, kNowhere };
  struct Case {
    int preference;
    Decoy decoy;
    Goal goal;
  };
  const Case cases[] = {
      {1, kNear, kShortOfDecoy},       {1, kFar, kShortOfHouse},     {1, kIgnored, kShortOfHouse},
      {1, kOutOfFight, kShortOfHouse}, {2, kFar, kShortOfDecoy},     {2, kNone, kShortOfHouse},
      {2, kIgnored, kShortOfHouse},    {2, kOutOfFight, kHouseWall}, {3, kNear, kHouseWall},
      {4, kFar, kShortOfDecoy},        {4, kNone, kShortOfHouse},    {4, kOutOfFight, kNowhere},
      {5, kNear, kHouseWall},          {6, kNear, kNowhere},
  };
  // The zombie still picks a target and counts as moving, but stays at kFarField, so the expected
  // goals can be worked out from that one spot.
  SetKind("2", "MoveSpeed", 0);
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("preference {}, decoy {}", each.preference, static_cast<int>(each.decoy)));
    SetKind("2", "AttackTargetType", each.preference);
    const ZombiePtr zombie = Spawn("2");
    // Near is 2 above the zombie, far is 15 away on the other side of the house.
    const Vec2 decoySpot = each.decoy == kFar ? Vec2(-8, 0) : kFarField + Vec2(0, 2);
    if (each.decoy != kNone) {
      const auto decoy = AddPunchbag(decoySpot);
      if (each.decoy == kIgnored) zombie->IgnoreTargetIds.push_back(decoy->Id());
      decoy->SetIsFight(each.decoy != kOutOfFight);
    }
    Wait(0.1f);

    const HealtherMove& move = *zombie->Controller()->Move();
    const Vec2 wall = House()->Controller()->Body()->ClosestPoint(kFarField);
    // A goal lies short of its target, on the line towards the zombie: 0.75 before a person, so a
    // decoy at (7, 2) gives (7, 1.25), and 0.5 before the wall. Some preferences walk right up to
    // the wall.
    const Vec2 goals[] = {MoveTowards(decoySpot, kFarField, 0.75f), MoveTowards(wall, kFarField, 0.5f), wall};
    EXPECT_EQ(move.IsMoving(), each.goal != kNowhere);
    if (each.goal != kNowhere) {
      EXPECT_LT(Distance(move.TargetPos(), goals[each.goal]), 0.01f);
    }
    ClearField();
  }
}

// The four stretches follow on from one another from the moment of spawning: still until 0.15,
// walking until 0.9, still until 1.15, walking until 1.9. Their order and lengths cannot be
// changed singly.
TEST_F(ZombieMoveTest, APostmanGainsGroundOnlyBetweenTheEventsOfHisWalk) {
  const ZombiePtr postman = Spawn("1");
  const auto walkedIn = [&](float seconds) {
    const Vec2 from = postman->Controller()->Position();
    Wait(seconds);
    return Distance(from, postman->Controller()->Position());
  };
  EXPECT_LT(walkedIn(0.15f), 0.01f);
  EXPECT_GT(walkedIn(0.75f), 0.5f);
  EXPECT_LT(walkedIn(0.25f), 0.01f);
  EXPECT_GT(walkedIn(0.75f), 0.5f);
}

TEST_F(ZombieMoveTest, ItTurnsTheWayItWalks) {
  const ZombiePtr fromTheLeft = Spawn("2", -kFarField);
  const ZombiePtr fromTheRight = Spawn("2", kFarField);
  Wait(0.3f);
  // The skin faces left unless mirrored, so only the zombie that comes from the left and walks
  // right needs turning.
  EXPECT_TRUE(fromTheLeft->Controller()->Child("Skin").IsMirrored());
  EXPECT_FALSE(fromTheRight->Controller()->Child("Skin").IsMirrored());
}

TEST_F(ZombieMoveTest, TheRunsHasteHoldsThroughEveryChangeOfSpeed) {
  struct Doubled : EffectModifier {
    // A share of 1 adds the whole speed once more, which doubles it.
    void OnModifyMoveSpeed(Healther&, FloatNumeric& speed) override { speed.AddShare(1); }
  };
  OpenRule(RuleId::kFasterZombies);
  TablesUtil::SetCell("TbFaZhe", "29", "Param0", "1.5");
  // Speed is in hundredths, so 100 is a pace of 1 and the rule makes it 1.5. The modifier doubles
  // that to 3, and taking it off must lead back to 1.5 and not to 1.
  SetKind("2", "MoveSpeed", 100);
  const ZombiePtr zombie = Spawn("2");
  HealtherController& controller = *zombie->Controller();
  const auto expectPace = [&](float pace) {
    Wait(0.1f);
    EXPECT_FLOAT_EQ(controller.Get<NavAgent>().Speed(), pace);
    EXPECT_FLOAT_EQ(controller.SkeletonAnimation()->Current()->timeScale, pace);
  };
  expectPace(1.5f);
  zombie->AddEffectModifier("haste", std::make_shared<Doubled>());
  controller.UpdateMoveSpeed();
  expectPace(3);
  zombie->RemoveEffectModifier("haste");
  controller.UpdateMoveSpeed();
  expectPace(1.5f);
}

}  // namespace
}  // namespace velkaro
