/*
 * Checks how a fighting survivor picks a target and where the movement then leads. The first group
 * takes the movement away and asks for targets directly, so that claims on zombies come from the
 * test's own calls. The second group lets the movement run and looks at its state, its fence and
 * its chosen points over many frames. Points are partly random, so those tests check bounds or
 * averages and not exact places.
 */
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/survivors/survivor_moves.h"
#include "survivor_fixture.h"

namespace velkaro {
namespace {

using MoveState = SurvivorBaseMove::MoveState;

class SurvivorTargets : public SurvivorTest {
 protected:
  // Their own movement would take locks of its own.
  void EnterFightAsStatues(int others) {
    for (int i = 0; i < others; ++i) Recruit(kDoctorRole);
    EnterFight();
    for (size_t i = 0; i < Camp().Survivors().size(); ++i) {
      // Standing on one spot makes distances equal for all of them, and withheld attacks keep the
      // zombies alive.
      Pin(i, kField, false);
      Figure(i).FightMove()->Remove();
    }
    Frames();
  }
};

TEST_F(SurvivorTargets, TheHouseComesFirstThenTheNearestFreeZombieThenAny) {
  EnterFightAsStatues(3);
  EXPECT_EQ(Figure(0).ChooseTarget(), nullptr);
  const ZombiePtr far = PutTarget({9, 4});
  const ZombiePtr near = PutTarget({7, 1});
  const ZombiePtr atHouse = PutTarget({0, -0.6f});
  Frames(3);

  EXPECT_EQ(Figure(0).ChooseTarget(), atHouse);
  EXPECT_EQ(Figure(1).ChooseTarget(), near);
  EXPECT_EQ(Figure(2).ChooseTarget(), far);
  // With all three zombies claimed, the fourth survivor shares one and does not go without.
  EXPECT_NE(Figure(3).ChooseTarget(), nullptr);

  // Asking again does not renew a claim.
  Wait(GlobalSeconds(kTargetLockTime) - 0.2f);
  EXPECT_EQ(Figure(0).ChooseTarget(), atHouse);
  Wait(0.3f);
  // The claims ran out 0.1 seconds ago, despite the question asked in between. Survivor 1 now asks
  // first and gets the one at the house, so survivor 0 has to take the nearest that is free.
  EXPECT_EQ(Figure(1).ChooseTarget(), atHouse);
  EXPECT_EQ(Figure(0).ChooseTarget(), near);
}

TEST_F(SurvivorTargets, TheBossTacticPicksTheBossNearestTheCampWhoeverHasClaimedIt) {
  EnterFightAsStatues(1);
  const ZombiePtr beside = PutTarget({7, 0}, true);
  // This boss is 6 units from the middle of the camp and the other 7, but the other is nearer to
  // the survivor. The two rules therefore give different answers.
  const ZombiePtr inner = PutTarget({-6, 0}, true);
  // The night has no bosses on its schedule, but counts them whenever one dies.
  PutTarget({0, 5}, true)->Controller()->Kill();
  WaitUntil([] { return Fight().HasBoss(); });
  // The claim of survivor 1 would rule this boss out under the ordinary choice, and the tactic has
  // to ignore it.
  ASSERT_TRUE(inner->TryLockMove(*Person(1), Time().Now()));
  EXPECT_EQ(Figure().ChooseTarget(), beside);
  Person()->AddZhanShu(kBossFocusTactic, false);
  EXPECT_EQ(Figure().ChooseTarget(), inner);
}

TEST_F(SurvivorTargets, AmongThoseInReachABossComesFirstThenTheNearestFreeThenTheNearest) {
  EnterFightAsStatues(2);
  const HealtherPtr far = PutTarget({9, 0});
  const HealtherPtr near = PutTarget({7, 0});
  const HealtherPtr boss = PutTarget({9, 3}, true);
  EXPECT_EQ(Figure(0).ChooseTarget({far, near, boss}), boss);
  EXPECT_EQ(Figure(0).ChooseTarget({far, near}), near);
  // The choice above claimed the near one for survivor 0, which leaves the far one free. After
  // this both are claimed, and the third survivor falls back on distance.
  EXPECT_EQ(Figure(1).ChooseTarget({far, near}), far);
  EXPECT_EQ(Figure(2).ChooseTarget({far, near}), near);
  near->SetIsFight(false);
  EXPECT_EQ(Figure(0).ChooseTarget({near}), nullptr);
}

class SurvivorMovement : public SurvivorTest {
 protected:
  static SurvivorBMove& Move(size_t index = 0) {
    // The cast throws if the figure has another kind of movement, so a wrong type fails the test
    // at once.
    return dynamic_cast<SurvivorBMove&>(*Figure(index).FightMove());
  }
};

TEST_F(SurvivorMovement, TheWeaponsReachChoosesTheFenceAndTheRun) {
  Recruit(kDoctorRole);
  Recruit(kPoliceRole);
  Arm(kMachete, {}, 0);
  Arm(kPistol, {}, 1);
  Arm(kSniperRifle, {}, 2);
  EnterFight();
  EXPECT_NEAR(Distance(Move(0).Fence().Size(), {18.2f, 10.8f}), 0, 0.001f);
  // Fence settings are in hundredths of a unit, hence the factor of 100.
  EXPECT_NEAR(Move(1).Fence().Width() * 100, Global(kLargeFenceWidth), 0.1f);
  EXPECT_NEAR(Move(2).Fence().Height() * 100, Global(kSmallFenceHeight), 0.1f);

  EXPECT_FALSE(Move(0).IsMoving());
  // An attack would play its own animation over the run that is checked below.
  Figure(0).SetStopAttack("test", true);
  Figure(1).SetStopAttack("test", true);
  PutTarget({9, 5});
  Frames(4);
  EXPECT_EQ(Anim(0), "Melee run");
  EXPECT_EQ(Anim(1), "Remote run");
}

TEST_F(SurvivorMovement, PatrolsTheFenceUntilTheTargetIsInReachOfItAndThenCirclesOnTheCampsSide) {
  Arm(kCrossbow);
  EnterFight();
  const ZombiePtr zombie = PutTarget({10, 0});
  bool hasStayed = false;
  for (int frame = 0; frame < 1200; ++frame) {
    Frames();
    ASSERT_NE(Move().State(), MoveState::MovingToTarget);
    // The fence is grown by half a unit because points may lie a little beyond its edge.
    ASSERT_TRUE(Move().Fence().Grown(0.5f).Contains(Move().TargetPos()));
    hasStayed |= Move().State() == MoveState::Stay;
  }
  EXPECT_TRUE(hasStayed);

  const Vec2 center{7.7f, 0};
  zombie->Controller()->Self().SetPosition(center);
  WaitUntil([] { return Move().State() == MoveState::MovingToTarget; }, 3);
  const float range = Person()->FinalAttackRange();
  for (int look = 0; look < 40; ++look) {
    // The offset points from the chosen spot to the zombie. A spot 2 units to the left gives (2,
    // 0) and angle 0, while one on the far side gives an angle of 180 and fails the limit below.
    const Vec2 offset = center - Move().TargetPos();
    EXPECT_GE(Length(offset), range * Global(kApproachInnerRadiusShare) - 0.01f);
    EXPECT_LE(Length(offset), range + 0.01f);
    EXPECT_LE(std::abs(AngleOf(offset)), Global(kApproachAngleMax) + 0.1f);
    Wait(0.25f);
  }
  EXPECT_GT(Wounds(zombie), 0);
}

TEST_F(SurvivorMovement, KeepsClearOfTheCrowd) {
  Arm(kPistol);
  EnterFight();
  const ZombiePtr quarry = PutTarget({8, 0});
  // The mark holds the quarry as target, so the three above the path act as a crowd to avoid and
  // are not chosen themselves.
  Person()->PriorMarkTarget = quarry;
  for (const float x : {5.0f, 5.5f, 6.0f}) PutTarget({x, 2.5f});
  Move().RefreshTarget();
  float sumOfY = 0;
  for (int look = 0; look < 60; ++look) {
    Wait(0.25f);
    sumOfY += Move().TargetPos().y;
  }
  // The quarry is at height 0, so without the crowd the points should average near 0. Over 15
  // seconds the mean has to lie clearly below, away from the three at 2.5.
  EXPECT_LT(sumOfY / 60, -0.4f);
}

TEST_F(SurvivorMovement, GuardsAPointInPlaceOfTheTargetAndChangesTargetsButNeverDropsOne) {
  EnterFight();
  Pin(0, kField, false);
  const ZombiePtr far = PutTarget({-8, 0});
  Frames(3);
  Move().TargetPosCustomFunc = [] { return Vec2(4, 4); };
  EXPECT_EQ(Move().TargetNowPos(), Vec2(4, 4));
  // A zero vector means that there is no point to guard, and the target's own position is used
  // again.
  Move().TargetPosCustomFunc = [] { return Vec2(0); };
  EXPECT_EQ(Move().TargetNowPos(), far->Controller()->Position());

  const ZombiePtr near = PutTarget({8, 0});
  EXPECT_EQ(Move().Target(), far);
  // A nearer zombie does not win at once; it is taken at a later periodic choice, which has to
  // come within the 6.1 seconds.
  WaitUntil([&] { return Move().Target() == near; }, 6.1f);

  far->SetIsFight(false);
  near->SetIsFight(false);
  // Neither zombie can be chosen now. A fresh choice that finds nothing keeps the old target.
  Move().RefreshTarget();
  EXPECT_EQ(Move().Target(), near);

  // One that is taken off the field without dying is as good as dead.
  Fight().RemoveZombie(*near);
  Frames(3);
  EXPECT_EQ(Move().Target(), nullptr);
  EXPECT_FALSE(Move().IsMoving());
}

TEST_F(SurvivorMovement, FollowsAnOrderAlongItsLineUnlessTaunted) {
  EnterFight();
  Figure().Self().SetPosition(kField);
  ASSERT_TRUE(Move().MoveTo({6, 4}, 10));
  Wait(0.5f);
  const Sprite& line = Figure().Get<Sprite>("IndicateLine2");
  EXPECT_TRUE(line.Self().IsActive());
  // The way leads straight up, so the height still to go is the distance left. The line stops 0.3
  // short of it.
  EXPECT_NEAR(line.Width(), 4 - Figure().Position().y - 0.3f, 0.1f);
  Wait(2.2f);
  EXPECT_NEAR(Figure().Position().y, 4, 0.25f);
  EXPECT_FALSE(line.Self().IsActive());

  PutTarget({8, 4});
  const ZombiePtr taunter = PutTarget({-8, 0});
  Person()->PriorMarkTarget = taunter;
  Move().RefreshTarget();
  Frames(3);
  EXPECT_EQ(Move().Target(), taunter);
  // A taunted survivor refuses orders until the taunter is dead, when the mark is cleared and the
  // same order is accepted.
  EXPECT_FALSE(Move().MoveTo(kField, 10));
  taunter->Controller()->Kill();
  Frames(3);
  EXPECT_EQ(Person()->PriorMarkTarget.lock(), nullptr);
  EXPECT_TRUE(Move().MoveTo(kField, 10));
}

}  // namespace
}  // namespace velkaro
