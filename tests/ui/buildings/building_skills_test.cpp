/*
 * Checks what the turret, the radio station and the infirmary do in a night fight, by tapping the
 * night screen or the field and letting fight time run. Buildings, their administrators and
 * changed table cells are put in place before the fight is entered. Most tests concern the
 * infirmary's healing station, one shared instance whose status goes from Empty to Moving when a
 * patient is sent and to ZhiLiao on arrival. The patient's tactic is checked beside the status, as
 * both must be gone once the patient is out. Waits are sized to the skills' delays and the pause
 * between taps, so changing those timings affects the tests.
 */
#include "buildings/yi_liao_shi_fight_mono.h"
#include "camp/lifetime/stat_data.h"
#include "combat/healther_move.h"
#include "config/build_rows.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "night/chests/chest.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_check_leave.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "night/zombies/zombie_inst.h"
#include "rules/game_utils.h"
#include "ui/night/night_fixture.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fires building skills from the night screen, as the player does.
class BuildingSkillsTest : public NightScreenTest {
 protected:
  // The tap on the list opens a popup, which has to settle before its button can be tapped.
  void Fire(BuildId kind) {
    TapAndSettle(On(fmt::format("BuildList/{}", kind.Key())));
    Tap(On("BuildUse/Mask/Content/UseBtn"));
  }
  // Writes the post straight onto the building, so no dialog, video or energy is involved.
  static void Staff(BuildId kind, const SurvivorInst& survivor) {
    Camp().FindBuild(kind)->glyId = survivor.Id();
  }
  // A share of full health, not of current health, rounded by the game's own PercentCal so that
  // exact comparisons hold.
  static int Share(const Healther& unit, float share) {
    return GameUtils::PercentCal(unit.FinalInitHealth(), share);
  }
  static float Param(BuildId kind, int index) { return Camp().FindBuild(kind)->paramLevelValue(index); }
};

TEST_F(BuildingSkillsTest, TheTurretPicksOffTheNearestAndShellsTheRestAfterFourSeconds) {
  Erect(kTurret, 3);
  Staff(kTurret, Survivor());
  // Lets the staffed turret pick off three zombies, fewer than the five that are spawned, so that
  // both effects show.
  TablesUtil::SetCell("TbBuildGly", kTurret.Key(), "Param0", "3");
  EnterQuietFight();
  // With the survivors switched off, the health the zombies lose can be put down to the turret.
  for (const SurvivorPtr& survivor : Camp().Survivors()) survivor->Controller()->Self().SetActive(false);
  const ZombiePtr boss = SpawnZombie(kPlainZombie.Key(), {0.5f, 0}, true);
  std::vector<ZombiePtr> zombies;
  // From the origin these stand at 9, 2, 1, 2 and 5, so indices 1, 2 and 3 are the nearest and 0
  // and 4 are left for the shell. The boss at 0.5 is nearer still, but is not picked off and only
  // takes the shell's share.
  for (const Vec2 at : {Vec2(9, 0), Vec2(0, 2), Vec2(1, 0), Vec2(-2, 0), Vec2(5, 0)}) {
    zombies.push_back(SpawnZombie(kPlainZombie.Key(), at));
    // Stopped, so that the distances stay as they were set.
    zombies.back()->Controller()->SetStop("test", true);
  }
  boss->Controller()->SetStop("test", true);
  const int bossHealth = boss->Health();

  Fire(kTurret);
  EXPECT_EQ(Stats().usePaoTaCounter, 1);
  // The two waits bracket the delay: nothing has hit the boss at 3.5 seconds, and the shell has
  // landed by 4.1.
  Wait(3.5f);
  EXPECT_EQ(boss->Health(), bossHealth);
  Wait(0.6f);
  const float share = Param(kTurret, 1);
  for (const size_t dead : {1, 2, 3}) EXPECT_TRUE(zombies[dead]->IsDead()) << dead;
  for (const size_t hurt : {0, 4}) {
    EXPECT_EQ(zombies[hurt]->Health(), zombies[hurt]->FinalInitHealth() - Share(*zombies[hurt], share));
  }
  EXPECT_EQ(boss->Health(), bossHealth - Share(*boss, share));
}

TEST_F(BuildingSkillsTest, TheRadioCallsHelpersWhoFightForTheirTimeAndWalkOff) {
  Erect(kRadioStation, 3);
  Staff(kRadioStation, Survivor());
  // The administrator brings a second helper at this share of the first one's level, rounded down:
  // half of level 5 would be 2.
  TablesUtil::SetCell("TbBuildGly", kRadioStation.Key(), "Param0", "0.5");
  // Cuts the helpers' stay to three seconds, which the wait of 3.2 below just outlasts.
  TablesUtil::SetCell("TbBuild", kRadioStation.Key(), "Param4", "3");
  EnterQuietFight();
  Fire(kRadioStation);
  const SurvivorList helpers = SurvivorManager::Instance().HelpSurvivors();
  ASSERT_EQ(helpers.size(), 2u);
  EXPECT_EQ(helpers[1]->Level(), FloorToInt(0.5f * static_cast<float>(helpers[0]->Level())));
  HealtherController& helper = *helpers[0]->Controller();
  // Helpers start high up on the field and are walked in by a forced move.
  EXPECT_GT(helper.Position().y, 5.4f);
  EXPECT_TRUE(helper.IsForceMoving());

  Wait(3.2f);
  EXPECT_TRUE(helper.IsStopControlMove());
  EXPECT_TRUE(helper.HasEffect("helpleave"));
  // The list empties only once they have walked off, which takes a varying time, hence a wait on
  // the condition.
  WaitUntil([&] { return SurvivorManager::Instance().HelpSurvivors().empty(); }, 30, "the helpers to leave");
  EXPECT_EQ(Stats().useDianTaiCounter, 1);
}

TEST_F(BuildingSkillsTest, TheInfirmaryHealsEveryoneOnTheField) {
  Erect(kInfirmary, 2);
  EnterQuietFight();
  SurvivorInst& survivor = Survivor();
  survivor.Controller()->SetHealth(10);
  Fire(kInfirmary);
  // Healing stops at full health, so the expectation is capped in the same way.
  EXPECT_EQ(survivor.Health(),
            std::min(survivor.FinalInitHealth(), 10 + Share(survivor, Param(kInfirmary, 1))));
  EXPECT_EQ(Stats().useYiLiaoShiCounter, 1);
  const Ref<Object> effect = survivor.Controller()->Child("Effect").Children().back();
  EXPECT_TRUE(effect->Has<Skeleton>());
  EXPECT_EQ(effect->LocalPosition(), Vec2(0, -0.5f));
}

// The healing station of an infirmary with an administrator.
class HealingStationTest : public BuildingSkillsTest {
 protected:
  // Three survivors, so that two can take turns as patients while the third runs the infirmary.
  HealingStationTest() {
    while (Camp().Survivors().size() < 3) Recruit(kSoldierRole);
    Erect(kInfirmary, 2);
    Staff(kInfirmary, Survivor(2));
  }
  // Waits out the pause between taps, with a small margin, so that the next call counts. Tests of
  // the pause itself use TapWorld instead.
  void TapInfirmary() {
    TapWorld(Plot(kInfirmary).Position() + Vec2(0, 0.5f));
    Wait(GlobalSeconds(kTapLockTime) + 0.05f);
  }
  // Valid only while a fight is on: the instance is null before the fight begins and after the
  // night is won.
  static YiLiaoShiFightMono& Station() { return *YiLiaoShiFightMono::Instance(); }
  static bool HasTactic(const SurvivorInst& survivor) {
    return std::ranges::count(survivor.ZhanShuIds(), kInfirmaryTactic) > 0;
  }
  void WaitInside() {
    WaitUntil([] { return Station().Status() == YiLiaoShiStatus::ZhiLiao; }, 20, "the patient to arrive");
  }
};

TEST_F(HealingStationTest, ATapSendsTheWeakestOfTheLivingInAndAnotherBringsThemOut) {
  EnterQuietFight();
  // Survivor 2 would be the weakest but is dead by the time of the tap. The other two tie at 30,
  // and the earlier one is taken.
  Survivor(0).Controller()->SetHealth(30);
  Survivor(1).Controller()->SetHealth(30);
  Survivor(2).Controller()->SetHealth(20);
  Survivor(2).Controller()->Kill();
  TapInfirmary();
  EXPECT_EQ(Station().Patient(), &Survivor(0));
  EXPECT_TRUE(HasTactic(Survivor(0)));
  EXPECT_EQ(Tip(), Translate(TextId("2301")));

  WaitInside();
  HealtherController& patient = *Survivor(0).Controller();
  // The patient is hidden by scaling to zero and does not count as fighting while inside.
  EXPECT_EQ(patient.Self().Scale().x, 0);
  EXPECT_FALSE(Survivor(0).CheckIsFight());
  EXPECT_TRUE(Plot(kInfirmary).Child("Canvas/YiLiaoShi/Has").IsActive());
  const int before = Survivor(0).Health();
  // Just over a second, which leaves room for exactly one heal.
  Wait(1.05f);
  EXPECT_EQ(Survivor(0).Health(),
            std::min(Survivor(0).FinalInitHealth(),
                     before + Share(Survivor(0), ParseFloat(Tables().TbBuildGly[kInfirmary.Key()].Param0))));

  // Leaving has to undo all that entering did: the tactic, the hidden scale, the absence from the
  // fight and the stopped movement.
  TapInfirmary();
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Empty);
  EXPECT_FALSE(HasTactic(Survivor(0)));
  EXPECT_EQ(patient.Self().Scale().x, 1);
  EXPECT_TRUE(Survivor(0).CheckIsFight() && !Survivor(0).IsIgnoreDead);
  EXPECT_FALSE(patient.IsStopMove());
  EXPECT_LT(Distance(patient.Position(), Plot(kInfirmary).Position()), 2);
  EXPECT_EQ(Tip(), Translate(TextId("2303")));
}

TEST_F(HealingStationTest, TapsComeNoFasterThanThePauseAndATapElsewhereStartsItToo) {
  EnterQuietFight();
  // Hits bare ground, yet starts the pause, so the tap on the infirmary right after it is ignored.
  TapWorld(Plot(kInfirmary).Position() + Vec2(6, -3));
  TapWorld(Plot(kInfirmary).Position() + Vec2(0, 0.5f));
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Empty);

  Wait(GlobalSeconds(kTapLockTime) + 0.05f);
  TapWorld(Plot(kInfirmary).Position() + Vec2(0, 0.5f));
  ASSERT_EQ(Station().Status(), YiLiaoShiStatus::Moving);
  // Sent without a wait, so it falls within the pause and the patient keeps walking.
  TapWorld(Plot(kInfirmary).Position() + Vec2(0, 0.5f));
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Moving);
}

TEST_F(HealingStationTest, ATapThatClosesADialogOverTheInfirmarySendsNobody) {
  EnterQuietFight();
  TapAndSettle(On(fmt::format("BuildList/{}", kInfirmary.Key())));
  ASSERT_TRUE(At(On("BuildUse")).IsActiveSelf());
  // Past the pause that the tap on the list began, slowed as the field is while a popup is open.
  Wait(2);
  // This tap is spent on closing the popup and must not reach the infirmary behind it.
  TapInfirmary();
  // The popup slides out before it is switched off, so its state is read only afterwards.
  Wait(kSlide);
  EXPECT_FALSE(At(On("BuildUse")).IsActiveSelf());
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Empty);

  TapInfirmary();
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Moving);
}

TEST_F(HealingStationTest, ATapOnAChestBeforeTheInfirmaryOpensOnlyTheChest) {
  EnterQuietFight();
  const Vec2 door = Plot(kInfirmary).Position() + Vec2(0, 0.5f);
  // Lies on the very point that TapInfirmary taps, so both compete for the same tap.
  const Ref<Chest> chest = DropChest(door);
  Wait(GlobalSeconds(kTapLockTime) + 0.05f);
  TapInfirmary();
  EXPECT_FALSE(chest->IsIdle());
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Empty);
}

TEST_F(HealingStationTest, ATauntedSurvivorWaitsAtTheDoorUntilTheTauntEnds) {
  EnterQuietFight();
  SurvivorInst& patient = Survivor(0);
  SetStatus(patient, EffectFightStatusEnum::CaoFeng, true);
  // Already at the infirmary, so the taunt, not the distance, is what keeps the status at Moving.
  patient.Controller()->Self().SetPosition(Plot(kInfirmary).Position());
  patient.AddZhanShu(kInfirmaryTactic, true);
  Wait(0.5f);
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Moving);

  SetStatus(patient, EffectFightStatusEnum::CaoFeng, false);
  WaitInside();
  EXPECT_EQ(Station().Patient(), &patient);
}

TEST_F(HealingStationTest, AnotherPatientTakesThePlaceAndAFallBringsThemOut) {
  EnterQuietFight();
  Survivor(0).AddZhanShu(kInfirmaryTactic, true);
  WaitInside();
  // The second order pushes the first patient out at once, while the new one still has to walk
  // over.
  Survivor(1).AddZhanShu(kInfirmaryTactic, true);
  EXPECT_FALSE(HasTactic(Survivor(0)));
  EXPECT_EQ(Survivor(0).Controller()->Self().Scale().x, 1);
  EXPECT_EQ(Station().Patient(), &Survivor(1));
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Moving);

  WaitInside();
  // The fall of the building frees even a patient who is already inside.
  Plot(kInfirmary).Kill();
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Empty);
  EXPECT_TRUE(Survivor(1).CheckIsFight());
  EXPECT_FALSE(HasTactic(Survivor(1)));
}

TEST_F(HealingStationTest, OneKnockedDownOnTheWayLosesTheTacticAndIsFreeAgain) {
  EnterQuietFight();
  Survivor(0).AddZhanShu(kInfirmaryTactic, true);
  // Falls while still walking, so the station must let go of someone who has not arrived and give
  // back control of their movement.
  Survivor(0).Controller()->Kill();
  EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Empty);
  EXPECT_FALSE(HasTactic(Survivor(0)));
  EXPECT_FALSE(Survivor(0).Controller()->IsStopControlMove());
}

TEST_F(HealingStationTest, BeforeTheFightTheTacticIsTakenAwayAgain) {
  // Leaves a countdown before the fight, during which no station exists and an order cannot be
  // kept. Removing the tactic once more leaves the list empty.
  SetGlobal(kNightCountdown, "3");
  EnterNight();
  EXPECT_FALSE(YiLiaoShiFightMono::Instance());
  Survivor(0).AddZhanShu(kInfirmaryTactic, true);
  EXPECT_THAT(Survivor(0).ZhanShuIds(), IsEmpty());
  Survivor(0).RemoveZhanShu(kInfirmaryTactic);
  EXPECT_THAT(Survivor(0).ZhanShuIds(), IsEmpty());
}

TEST_F(HealingStationTest, TheStationClosesWhenTheNightIsWon) {
  EnterQuietFight();
  Survivor(0).AddZhanShu(kInfirmaryTactic, true);
  WaitInside();
  // With no zombies spawned by the test and none still to come, the check ends the night as won
  // while a patient is inside.
  Fight().SetGenZombieFinish();
  Fight().CheckEndGame();
  Frames();
  EXPECT_FALSE(YiLiaoShiFightMono::Instance());
  EXPECT_EQ(Survivor(0).Controller()->Self().Scale().x, 1);
  EXPECT_FALSE(Plot(kInfirmary).Child("Canvas").IsActiveSelf());
}

// No survivor may shelter in an infirmary that lies in ruins, even when ordered there from the night screen.
class RuinedStationTest : public HealingStationTest {
 protected:
  void ExpectTheOrderIsTakenBack() {
    ASSERT_TRUE(YiLiaoShiFightMono::Instance());
    TapAndSettle(Portrait(Survivor(0)));
    // Entries are addressed by position from zero while tactic ids count from one, so an id of 3
    // would be entry #2.
    TapAndSettle(On(fmt::format("ZhanShu/Mask/Content/List/#{}", kInfirmaryTactic - 1)));
    // Long enough for an order that was kept to show as a patient on the way or inside.
    Wait(8);
    EXPECT_EQ(Station().Status(), YiLiaoShiStatus::Empty);
    EXPECT_FALSE(HasTactic(Survivor(0)));
    EXPECT_TRUE(Survivor(0).CheckIsFight());
    EXPECT_EQ(Survivor(0).Controller()->Self().Scale().x, 1);
  }
};

TEST_F(RuinedStationTest, FallenTonight) {
  EnterQuietFight();
  // The station is up and running when the building falls, so the order comes after its fall.
  Plot(kInfirmary).Kill();
  ExpectTheOrderIsTakenBack();
}

TEST_F(RuinedStationTest, FallenOnAnEarlierNight) {
  // Set before the fight is entered, so the night begins with the infirmary already in ruins.
  Camp().YiLiaoShiBuild()->status = BuildStatus::Destroy;
  EnterQuietFight();
  ExpectTheOrderIsTakenBack();
}

}  // namespace
}  // namespace velkaro
