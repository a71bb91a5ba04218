/*
 * Checks how orders given to survivors during a night turn into guard posts, chest openings and
 * infirmary stays. Each test puts chests or a healing station on the field, hands out tactics
 * through AddZhanShu, and reads the result from the manager's guard lists, the chest's state and
 * the survivor's own list of tactics. Some checks follow an order without a wait, so those effects
 * must come within the call itself.
 */
#include "night/chest_fixture.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_base_move.h"
#include "night/survivors/survivor_controller.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TacticsTest : public ChestNightTest {
 protected:
  static SurvivorList Guards(const Chest& chest) { return Fight().Get<ZhanShuManager>().GuardsOf(chest); }
  // Hands back the stored function, not a point: it is empty when the survivor has no post, and
  // each call may give another spot.
  static const std::function<Vec2()>& GuardPoint(size_t index) {
    return SurvivorController::Of(Survivor(index))->FightMove()->TargetPosCustomFunc;
  }
};

TEST_F(TacticsTest, GuardsSpreadOverTheChestsAndAreRelievedWhenTheirsGoes) {
  // Held by Ref because this chest disappears during the test, and the Ref then turns false.
  const Ref<Chest> first = DropChest(kEast);
  Wait(4);
  const Chest& second = DropChest(kWest);
  for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->AddZhanShu(kGuardChestTactic, true);
  // Orders go out in index order and even out the posts: 0 takes the first chest, 1 the second, 2
  // the first again.
  EXPECT_THAT(Guards(*first), ElementsAre(Survivor(0).Shared(), Survivor(2).Shared()));
  EXPECT_THAT(Guards(second), ElementsAre(Survivor(1).Shared()));
  EXPECT_LT(Distance(GuardPoint(1)(), second.Position()), 1.42f);
  EXPECT_NE(GuardPoint(1)(), GuardPoint(1)());

  WaitUntil([&] { return !first; });
  EXPECT_THAT(Survivor(0).ZhanShuIds(), IsEmpty());
  EXPECT_FALSE(GuardPoint(2));
  EXPECT_THAT(Survivor(1).ZhanShuIds(), ElementsAre(kGuardChestTactic));
}

TEST_F(TacticsTest, LootingGoesToTheNearestIdleChestUntilAnotherTacticReplacesIt) {
  const Chest& far = DropChest(kWest);
  const Chest& near = DropChest(kEast);
  Actor(0).Self().SetPosition({3, 0});
  // With false the tactic leaves the chest idle; the same order with true, further down, has it
  // taken within the call.
  Survivor(0).AddZhanShu(kOpenChestTactic, false);
  EXPECT_TRUE(near.IsIdle());
  Survivor(0).RemoveZhanShu(kOpenChestTactic);
  Wait(2);

  Actor(0).Self().SetPosition({3, 0});
  Survivor(0).AddZhanShu(kOpenChestTactic, true);
  EXPECT_EQ(near.NowSurvivorController(), &Actor(0));
  EXPECT_TRUE(IsPlaying(AudioId("517")));
  EXPECT_FALSE(IsPlaying(AudioId("518")));

  const EventCount calledOff(Game().OnChestOpenIntercept);
  Survivor(0).AddZhanShu(kGuardChestTactic, true);
  EXPECT_TRUE(near.IsIdle() && IsFree(Actor(0)));
  EXPECT_EQ(calledOff(), 1);
  EXPECT_TRUE(IsPlaying(AudioId("518")));
  // Neither chest has a guard at this point, and the one dropped first is given him, though the
  // other is nearer to where he was put.
  EXPECT_THAT(Guards(far), ElementsAre(Survivor(0).Shared()));
}

struct Ward final : HealingStation {
  void Enter(SurvivorInst& survivor) override { patient = &survivor; }
  void Exit(SurvivorInst&) override { patient = nullptr; }

  SurvivorInst* patient = nullptr;
};

TEST_F(TacticsTest, WithNowhereToGoATacticIsKeptAndAStationHearsOfItsOwn) {
  for (const int tactic : {kOpenChestTactic, kGuardChestTactic}) {
    Survivor(0).AddZhanShu(tactic, true);
    EXPECT_THAT(Survivor(0).ZhanShuIds(), ElementsAre(tactic));
  }
  // Without a station the infirmary cannot take anybody in.
  Survivor(0).AddZhanShu(kInfirmaryTactic, true);
  // Unlike the two chest tactics above, which stay listed with no chest on the field, this one is
  // dropped at once.
  EXPECT_THAT(Survivor(0).ZhanShuIds(), IsEmpty());
  const Ward& ward = FightData::Instance().Self().AddChild().Add<Ward>();
  Survivor(0).AddZhanShu(kInfirmaryTactic, true);
  EXPECT_EQ(ward.patient, &Survivor(0));
  Survivor(0).AddZhanShu(kGroupMoveTactic, true);
  EXPECT_EQ(ward.patient, nullptr);
}

TEST_F(FieldTest, AGuardCanBePostedAndRelievedDuringTheOpeningStroll) {
  // Long enough that the stroll is still going on when the guard is posted and relieved.
  SetGlobal(kStrollIntoFightTime, "60000");
  EnterCamp();
  BeginNight();
  StartFightWithoutZombies();
  const Chest& chest = DropChest({6, 0});
  const SurvivorPtr stroller = Camp().Survivors().front();
  stroller->AddZhanShu(kGuardChestTactic, true);
  EXPECT_THAT(Fight().Get<ZhanShuManager>().GuardsOf(chest), ElementsAre(stroller));
  stroller->RemoveZhanShu(kGuardChestTactic);
  EXPECT_THAT(Fight().Get<ZhanShuManager>().GuardsOf(chest), IsEmpty());
}

}  // namespace
}  // namespace velkaro
