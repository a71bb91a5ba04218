/*
 * Puts the two camp dogs to work, one that hunts zombies and one that mends buildings and opens
 * chests, and watches their status, their targets and what they leave behind. Most tests open a
 * dog's rule, enter the camp and begin a night in which the survivors stand still and no zombie
 * comes by itself, so that a wound, a repair or an opened chest is the dog's doing. They then
 * damage a building, drop a chest or place a target, and wait for the result. A dog without a job
 * must go back to strolling, which ExpectToWander checks.
 */
#include <gmock/gmock.h>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "buildings/builds.h"
#include "night/chests/chest.h"
#include "night/dogs/dog_controller.h"
#include "night/dogs/dog_help_controller.h"
#include "night/survivors/survivor_fixture.h"
#include "night/walkers/camp_walk.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

class DogTest : public SurvivorTest {
 protected:
  template <class Dog>
  static std::vector<Ref<Dog>> All() {
    return SurvivorManager::Instance().Self().AllInChildren<Dog>();
  }
  // Looked up afresh at each call, since the camp and the night may hold different objects. at(0)
  // throws when the dog is not there, so its rule must be open first.
  static DogController& Robot() { return *All<DogController>().at(0); }
  static DogHelpController& Helper() { return *All<DogHelpController>().at(0); }

  // The dogs are at work, the survivors stand by, and no zombie comes unless it is called.
  void BeginWork() {
    BeginNight();
    // Must come before StartGame, which would otherwise set off the fight's own start;
    // StartFightWithoutZombies takes its place.
    Game().OnGameStartHandler.Disconnect(Fight());
    Game().StartGame();
    StartFightWithoutZombies();
    for (const auto& figure : SurvivorManager::Instance().AllSurvivors()) figure->SetStop("test", true);
  }
  void EnterNightWith(RuleId rule) {
    // The rule has to be in the save before the camp is entered, because the dog comes with the
    // camp.
    Camp().OpenFaZheIds.push_back(static_cast<int>(rule));
    EnterCamp();
    BeginWork();
  }

  static HealtherPtr Building(size_t index) { return Builds::Instance().Fighters().at(index); }
  static void Damage(const HealtherPtr& building, int damage) {
    building->Controller()->OnDamage(DamageContext(nullptr, building, static_cast<float>(damage)));
  }
  // Through any shield.
  static void Scratch(const HealtherPtr& building) {
    // A shield may swallow the first blows, so they are repeated until the health moves. The
    // division is of whole numbers: a building with 1000 health takes blows of 50, but one with
    // less than 20 would take blows of 0.
    const int health = building->Health();
    while (building->Health() == health) Damage(building, health / 20);
  }
  void WaitForHelper(DogHelpStatus status) {
    WaitUntil([=] { return Helper().Status() == status; }, 12, "the dog's status");
  }
  void ExpectToWander(HealtherController& dog) {
    // Being free means no forced walk, no stop and no line drawn to a job. Only then is the
    // distance measured, so a walk to a building does not pass for a stroll.
    EXPECT_FALSE(dog.IsForceMoving() || dog.IsStopMove());
    EXPECT_FALSE(dog.HasIndicateLine("repair") || dog.HasIndicateLine("chest"));
    const Vec2 start = dog.Position();
    WaitUntil([&] { return Distance(dog.Position(), start) > 0.5f; }, 20, "the dog's stroll");
  }
};

TEST_F(DogTest, NoneComesWithoutItsRule) {
  EnterCamp();
  EXPECT_TRUE(All<CampDog>().empty());
}

TEST_F(DogTest, BothStayFromDayToDayAndStrollBetweenTheNights) {
  StartNewRun({.rules = {RuleId::kRobotDog, RuleId::kLogisticsDog}});
  EnterCamp();
  ExpectToWander(Robot());
  BeginWork();
  EXPECT_TRUE(Robot().Self().Has<DogNightWalk>() && Robot().AttackAI());
  // The night is won with the dog in the middle of a job.
  Damage(Building(0), Building(0)->FinalInitHealth() / 2);
  // At a tenth of the health a second, half of it takes about five seconds to mend, so the dog is
  // still busy when the night ends.
  WaitForHelper(DogHelpStatus::RepairBuild);
  Fight().SetGenZombieFinish();
  BeginMorning();

  ASSERT_EQ(All<CampDog>().size(), 2u);
  EXPECT_FALSE(Robot().AttackAI());
  for (const Ref<CampDog>& dog : All<CampDog>()) {
    // The walk of the day must replace that of the night; two on one dog would both steer it.
    EXPECT_EQ(dog->Self().AllInChildren<HealtherMove>().size(), 1u);
    EXPECT_TRUE(dog->Self().Has<DogDayWalk>());
    ExpectToWander(*dog);
  }
  BeginWork();
  Damage(Building(0), 1);
  // Checked without a wait: a single point of damage sends the helper off at once, which also
  // shows that the job cut short last night does not hold it up.
  EXPECT_EQ(Helper().Status(), DogHelpStatus::RepairBuildMoving);
}

TEST_F(DogTest, TheRobotHuntsAndTakesAShareOfHealthWhateverTheDefence) {
  EnterNightWith(RuleId::kRobotDog);
  const ZombiePtr zombie = PutTarget({8, 4});
  zombie->SetDefense(10'000);
  WaitUntil([&] { return Wounds(zombie) > 0; }, 15);
  // The bite takes a share of the zombie's health, so the defence of 10,000 takes nothing off it.
  EXPECT_EQ(Wounds(zombie), 350'000);
  WaitUntil([&] { return zombie->IsDead(); }, 8);
  // A zombie killed by the dog is not added to the camp's count.
  EXPECT_EQ(Camp().killZombieCounter, 0);
}

TEST_F(DogTest, TheRobotGoesForABossFirst) {
  EnterNightWith(RuleId::kRobotDog);
  // Held in place, the dog keeps its known distances: 1 to the zombie and 2 to the boss.
  Robot().SetStop("test", true);
  Robot().Self().SetPosition(kField);
  const ZombiePtr zombie = PutTarget(kField + Vec2(1, 0));
  const ZombiePtr boss = PutTarget(kField + Vec2(2, 0), true);
  // The night has no bosses on its schedule, but counts them whenever one dies.
  PutTarget({-8, 0}, true)->Controller()->Kill();
  WaitUntil([] { return Fight().HasBoss(); });
  // The boss wins although the zombie is nearer, and below although the zombie is listed first.
  EXPECT_EQ(Robot().ChooseTarget(), boss);
  EXPECT_EQ(Robot().ChooseTarget({zombie, boss}), boss);
  // Makes the walk take up the boss now and not at its next own choice. The cast holds only at
  // night, while the dog's move is a DogNightWalk.
  static_cast<DogNightWalk*>(Robot().Move())->RefreshTarget();
  Robot().SetStopAttack("test", false);
  Wait(2.5f);
  // Two bites fit into the 2.5 seconds. A boss loses 20,000 to each, far less than the 350,000 of
  // a common zombie.
  EXPECT_EQ(Wounds(boss), 2 * 20'000);
  EXPECT_EQ(Wounds(zombie), 0);
}

TEST_F(DogTest, TheHelperOpensOneChestAfterAnother) {
  EnterNightWith(RuleId::kLogisticsDog);
  Helper().Self().SetPosition(kField);
  // The stopped helper claims the first chest but cannot reach it, so the second is sure to fall
  // while it is busy.
  Helper().SetStop("test", true);
  const Ref<Chest> first = DropChest(kField + Vec2(0, 2));
  const Ref<Chest> second = DropChest(kField + Vec2(2, 2));
  EXPECT_TRUE(first->IsTakenByDog());
  EXPECT_TRUE(second->IsIdle());
  Helper().SetStop("test", false);
  WaitUntil([&] { return first->IsOpened(); }, 10);
  WaitUntil([&] { return second->IsOpened(); }, 10);
  WaitForHelper(DogHelpStatus::Idle);
  ExpectToWander(Helper());
}

// The hint asks for a tap, and the chest that the dog sets out for as it falls needs none.
TEST_F(DogTest, TheHelpersChestLeavesTheFirstChestHintToTheNext) {
  EnterNightWith(RuleId::kLogisticsDog);
  // The hint must still be unused, or the waiting chest would not show it either.
  ASSERT_EQ(PersistentData::GetInt(kChestHintKey), 0);
  // Far from where the chests fall, so that the dog is still on its way during the checks.
  Helper().Self().SetPosition(-kField);
  const Chest& fetched = DropChest(kField);
  ASSERT_TRUE(fetched.IsTakenByDog());
  const Chest& waiting = DropChest(kField + Vec2(2, 0));
  ASSERT_TRUE(waiting.IsIdle());
  EXPECT_FALSE(fetched.Child("Canvas/Tip").IsActive());
  EXPECT_TRUE(waiting.Child("Canvas/Tip").IsActive());
}

TEST_F(DogTest, TheHelperLeavesAChestThatItWasCalledAwayFrom) {
  EnterNightWith(RuleId::kLogisticsDog);
  Helper().Self().SetPosition(-kField);
  for (const bool byButton : {false, true}) {
    // The chest of the first round is left lying, so the second falls elsewhere and gets its own
    // tap.
    Chest& chest = DropChest(kField + Vec2(0, byButton ? 2 : -1));
    ASSERT_TRUE(chest.IsTakenByDog());
    if (byButton) {
      Tap(chest.Child("Canvas/Close"));
    } else {
      TapWorld(chest.Position() + Vec2(0, 0.2f));
    }
    EXPECT_TRUE(chest.IsIdle()) << byButton;
    EXPECT_EQ(Helper().Status(), DogHelpStatus::Idle);
  }
  // Both chests still lie there, and the dog must not go back to them.
  ExpectToWander(Helper());
}

TEST_F(DogTest, TheHelperMendsATenthASecondAndThenPrefersAChest) {
  EnterNightWith(RuleId::kLogisticsDog);
  const HealtherPtr house = Building(0);
  const int maximum = house->FinalInitHealth();
  Damage(house, maximum * 45 / 100);
  const int damaged = house->Health();
  WaitUntil([&] { return house->Health() > damaged; }, 10);
  Wait(1.5f);
  // The wait above ended with the first step of mending, and 1.5 seconds add one more: two tenths,
  // give or take 1 for rounding.
  EXPECT_NEAR(house->Health() - damaged, maximum / 5, 1);
  EXPECT_TRUE(Helper().SkeletonAnimation()->IsPlaying("fix"));

  const Ref<Chest> chest = DropChest(kField);
  EXPECT_TRUE(chest->IsIdle());
  WaitForHelper(DogHelpStatus::OpenChest);
  // The chest had to wait until the house was whole, so the repair under way is not broken off.
  EXPECT_EQ(house->Health(), maximum);
}

TEST_F(DogTest, TheHelperGetsAtEveryPlotAndGivesUpOnABuildingThatFalls) {
  StartLateRun();
  EnterNightWith(RuleId::kLogisticsDog);
  for (const HealtherPtr& building : Builds::Instance().FightHealthers()) {
    Scratch(building);
    // Waiting for the repair itself shows that the dog got there. Waiting for Idle alone could
    // pass before it had set out.
    WaitForHelper(DogHelpStatus::RepairBuild);
    WaitForHelper(DogHelpStatus::Idle);
    EXPECT_EQ(building->Health(), building->FinalInitHealth());
  }

  Helper().Self().SetPosition(kField);
  const HealtherPtr doomed = Builds::Instance().Fighters().back();
  Scratch(doomed);
  ASSERT_TRUE(Helper().HasIndicateLine("repair"));
  // Falls while the dog is still walking to it, so the job has to be dropped on the way.
  doomed->Controller()->Kill();
  Frames(3);
  EXPECT_EQ(Helper().Status(), DogHelpStatus::Idle);
  ExpectToWander(Helper());
}

TEST_F(DogTest, ARealNightWithBothDogsIsWon) {
  StartNewRun({.rules = {RuleId::kRobotDog, RuleId::kLogisticsDog}});
  EnterCamp();
  // BeginWork is left out here, so the zombies come and the survivors fight as in play.
  BeginNight();
  StartFight();
  WaitUntil([] { return !Game().IsInFight; }, 120, "the end of the night");
  EXPECT_EQ(Helper().Status(), DogHelpStatus::Idle);
}

}  // namespace
}  // namespace velkaro
