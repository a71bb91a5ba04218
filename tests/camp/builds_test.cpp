/*
 * Checks how the camp's buildings are placed, paid for, counted down by the cool-down and
 * described to the player. Several tests erect a building in the live camp, write its remaining
 * days or its extFunData job directly, run one cool-down at a time and read the reports and
 * yields. The level-up rows are tested apart from that, on a building made just for its handler to
 * describe. Steps within a test build on each other, since buildings and jobs carry over from one
 * count to the next.
 */
#include "app/translation.h"
#include "camp/builds/build_handler_factory.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using TablesUtil::SetCell;
using testing::ElementsAre;
using Work = SurvivorWorkStateEnum;
using enum ReportId;

class BuildsTest : public CampTest {
 protected:
  // Reports are cleared first, so what a test reads afterwards stems from this one cool-down.
  // Otherwise a crop reported on the second count would still be found after the third.
  static void CountDown() {
    Camp().Reports.clear();
    Camp().CoolDownDay();
  }
  // As "now>next", or "locked>locked" and "locked>open".
  static std::vector<std::string> Rows(BuildId kind, int level) {
    // The building is not put into the camp here, so its level can be set at will without taking a
    // plot or paying for upgrades.
    const BuildPtr build = BuildInst::Create(Tables().TbBuild[kind], 1);
    build->level = level;
    BuildLevelUpInfos infos;
    BuildHandlerFactory::CreateHandler(kind)->OnAddLevelUpInfos(*build, infos);
    std::vector<std::string> rows;
    for (const BuildLevelUpInfo& info : infos) {
      // For a lock row the two values are left out and value2Lock alone decides the text: still
      // locked at the next level, or opened by it.
      rows.push_back(!info.IsLockRow() ? info.value1 + ">" + info.value2
                     : info.value2Lock ? "locked>locked"
                                       : "locked>open");
    }
    return rows;
  }
};

TEST_F(BuildsTest, ABuildingTakesAPlotOnceAndTheMainHouseFreesMore) {
  const int plots = Camp().buildableNum;
  const BuildPtr workshop = Camp().AddBuild(Tables().TbBuild[kWeaponWorkshop], 2);
  // Adding a kind that already stands gives back the same building. The plot asked for the second
  // time, 3, is ignored: it stays on 2 and only one plot is used up.
  EXPECT_EQ(Camp().AddBuild(workshop->buildData(), 3), workshop);
  EXPECT_EQ(std::tuple(Camp().buildableNum, workshop->pos, workshop->num), std::tuple(plots - 1, 2, 1));
  EXPECT_FALSE(workshop->IsUsable());

  const BuildPtr house = Camp().HouseBuild();
  while (!house->isGlyTip && house->level < 20) Camp().LevelUpBuild(kMainHouse);
  // The loop can stop at the flag or at level 20, the bound that keeps it from running forever.
  // This check tells the two apart.
  EXPECT_EQ(house->level, Global(kAdministratorUnlockLevel));
  // Each level of the main house above the first frees one plot, and the workshop holds one. At
  // level 4, say, that makes plots - 1 + 3.
  EXPECT_EQ(Camp().buildableNum, plots - 1 + house->level - 1);
  EXPECT_EQ(house->durable, 1500 + 250 * (house->level - 1));
}

TEST_F(BuildsTest, OnlyAStandingBuildingCountsDownAndYields) {
  const BuildPtr power = Erect(kPowerRoom), tower = Erect(kWaterTower);
  power->buildRemainDay = power->levelUpRemainDay = 2;
  tower->status = BuildStatus::Destroy;
  // With one day left, this upgrade would finish on the first count if a destroyed building
  // counted down. The report list below has no upgrade for "10", so the days stood still.
  tower->levelUpRemainDay = 1;
  CountDown();
  EXPECT_EQ(Camp().Electric(), 0);

  tower->status = BuildStatus::Repairing;
  tower->repairRemainDay = 1;
  CountDown();
  EXPECT_THAT(Camp().Reports,
              ElementsAre(ReportInst{kBuilt, "9"}, ReportInst{kUpgraded, "9"}, ReportInst{kRepaired, "10"}));
  // The upgrade ended together with the construction, so the room already yields its level 2
  // figure, the 0.75 that the rows test also expects.
  EXPECT_EQ(Camp().Electric(), 0.75f);
  // The tower was repaired by this very count but gives no water for it. Its first 3 units come
  // with the next one.
  EXPECT_EQ(Camp().Warehouse().WaterNum(), Global(kStartingWater));
  CountDown();
  EXPECT_EQ(Camp().Warehouse().WaterNum(), Global(kStartingWater) + 3);
}

TEST_F(BuildsTest, ARipeCropIsReportedOnceAndWaitsForItsHarvest) {
  const BuildPtr farm = Erect(kFarm);
  farm->extFunData = {.isBuild = true, .remainDay = 2};
  Camp().SetBuildExtFunRemainDay(kFarm, 2);
  // Two days remain: the first count leaves one, the second ripens the crop and reports it, and
  // the third has nothing new to tell.
  for (const bool ripens : {false, true, false}) {
    CountDown();
    EXPECT_EQ(HasReport(kCropRipe), ripens);
  }
  // The job stays marked as running with no days left, which is how a ripe crop waits. Clearing
  // isBuild on ripening would lose the harvest.
  EXPECT_EQ(std::pair(farm->extFunData.isBuild, farm->extFunRemainDay), std::pair(true, 0));
}

TEST_F(BuildsTest, BuildersCutTheCostAndEngineersTheCooldown) {
  const BuildPtr house = Erect(kMainHouse, 3);
  EXPECT_EQ(std::pair(house->levelUpCost(), house->cooldownTime()), std::pair(220, 40));
  SetCell("TbRole", "3", "Param0", "0.1");
  SetCell("TbRole", "10", "Param0", "0.33");
  Recruit(kBuilderRole);
  Recruit(kEngineerRole);
  // A builder's 0.1 turns 220 into 198, and passing false asks for the price without that cut. An
  // engineer's 0.33 leaves 26.8 of 40 days, cut down to 26.
  EXPECT_EQ(std::tuple(house->levelUpCost(), house->levelUpCost(false), house->cooldownTime()),
            std::tuple(198, 220, 26));
  // The percentage starts at 20 and grows by 3 a level: 26 here at level 3, 20 for level 1 below,
  // and 38 for level 7 in the rows test.
  EXPECT_EQ(FormatIndexed("{0} {1} [{2}] {4}", house->paramsShow()), "26 5 [] 26%");
  EXPECT_EQ(FormatIndexed("{0} {4}", house->paramsShowForStart(1)), "40 20%");
  Camp().OpenFaZheIds = {static_cast<int>(RuleId::kBuildingCooldown)};
  // The rule doubles the 40 days before the engineer's share comes off: 80 * 0.67 is 53.6, shown
  // as 53. cooldownTimeInit gives the figure without the engineer.
  EXPECT_EQ(std::pair(house->cooldownTimeInit(), house->cooldownTime()), std::pair(80, 53));
  EXPECT_EQ(FormatIndexed("{0}", house->paramsShow()), "53");
}

TEST_F(BuildsTest, EachKindListsWhatItsNextLevelBrings) {
  EXPECT_THAT(Rows(kMainHouse, 7), ElementsAre("9>MAX", "38%>41%"));
  EXPECT_THAT(Rows(kTurret, 20), ElementsAre("80%>MAX"));
  // The second row stays locked because level 3 does not open it yet. At level 4 it is open and no
  // longer listed, so just the percentage remains.
  EXPECT_THAT(Rows(kInfirmary, 2), ElementsAre("54%>58%", "locked>locked"));
  EXPECT_THAT(Rows(kInfirmary, 4), ElementsAre("62%>66%"));
  EXPECT_THAT(Rows(kRadioStation, 2), ElementsAre("4~7>6~10", "locked>open"));
  EXPECT_THAT(Rows(kMutationLab, 9), ElementsAre("Lv.9>Lv.10"));
  EXPECT_THAT(Rows(kWeaponWorkshop, 12), ElementsAre("Lv.10>" + Translate(TextId{"2561"})));
  // Level 11 reaches the cap of 60. From level 10 the next value is still a number; from level 11
  // there is none, so the word for the cap takes its place.
  EXPECT_THAT(Rows(kDormitory, 10), ElementsAre("55>60"));
  EXPECT_THAT(Rows(kDormitory, 11), ElementsAre("60>MAX"));
  EXPECT_THAT(Rows(kFarm, 1), ElementsAre("3>4", "10>14", "15>20"));
  EXPECT_THAT(Rows(kPowerRoom, 2), ElementsAre("0.75>1"));

  // A value that its cap stops reads so in the player's language, as a capped level does.
  for (const auto& [language, main, dormitory] : {std::tuple{I18NEnum::ChineseTw, "9>已滿級", "60>已滿級"},
                                                  {I18NEnum::Japanese, "9>最大", "60>最大"}}) {
    I18NTranslation::SetLanguage(language);
    EXPECT_THAT(Rows(kMainHouse, 7), ElementsAre(main, "38%>41%"));
    EXPECT_THAT(Rows(kDormitory, 11), ElementsAre(dormitory));
  }
}

TEST_F(BuildsTest, AStaffedDormitoryRestsAndHardensOnlyThoseWhoSleep) {
  const SurvivorPtr sleeper = Recruit(kThiefRole);
  const SurvivorPtr watcher = Recruit(kThiefRole);
  // Giving the dormitory a glyId is what makes it staffed; the founder serves, so neither of the
  // two under test is tied up by it.
  Erect(kDormitory)->glyId = Founder()->Id();
  const int health = sleeper->InitHealth(), watcherHealth = watcher->InitHealth();
  sleeper->SetEnergy(10);
  sleeper->WorkState = Work::REST;
  watcher->WorkState = Work::BUSY;  // and so out of the fight, which would raise a level
  SettleNight();
  EXPECT_TRUE(sleeper->IsInHouse());
  // The energy is the 10 set above, the general rest gain and 10 more. The night also adds 4 to
  // the initial health.
  EXPECT_EQ(std::pair(sleeper->Energy(), sleeper->InitHealth()),
            std::pair(20 + Global(kRestEnergyGain), health + 4));
  EXPECT_EQ(watcher->InitHealth(), watcherHealth) << "who stayed up is none the hardier";
}

TEST_F(BuildsTest, TheLabGivesRaisesAndErasesAMutationButDropsTheJobOfOneWhoLeft) {
  const BuildPtr lab = Erect(kMutationLab);
  const SurvivorPtr subject = Founder();
  const auto operate = [&](int mutationId, bool isLevelUp) {
    // The state is set anew for each operation, because a finished one sends the subject back into
    // the house.
    subject->WorkState = Work::SHENGHUA;
    lab->extFunData = {.isBuild = true,
                       .remainDay = 1,
                       .survivorId = subject->Id(),
                       .shengHuaId = mutationId,
                       .isShengHuaLevelUp = isLevelUp};
    CountDown();
    EXPECT_FALSE(lab->extFunData.isBuild);
    return subject->ShengHua();
  };
  // The three calls depend on their order: mutation 2 is given at level 1, then raised to level 2
  // with no id passed, then erased by a job with neither id nor level-up.
  EXPECT_EQ(operate(2, false), (ShengHuaInst{2, 1}));
  EXPECT_EQ(operate(0, true), (ShengHuaInst{2, 2}));
  EXPECT_EQ(operate(0, false), ShengHuaInst{});
  EXPECT_TRUE(subject->IsInHouse() && HasReport(kMutationDone));
  // The job of one who left is dropped at once, though days remain.
  Camp().QuZhuSurvivor(subject);
  lab->extFunData = {.isBuild = true, .remainDay = 2, .survivorId = subject->Id(), .shengHuaId = 2};
  CountDown();
  EXPECT_FALSE(lab->extFunData.isBuild);
  EXPECT_EQ(subject->ShengHua(), ShengHuaInst{});
  EXPECT_FALSE(HasReport(kMutationDone));
}

TEST_F(BuildsTest, TheWorkshopDeliversTheFinishedWeaponOnce) {
  const BuildPtr workshop = Erect(kWeaponWorkshop);
  // Runs one job to its end and hands back the weapon it delivered, so that the next job can work
  // on it.
  const auto deliver = [&](ExtFunData job, ReportId report) {
    job.isBuild = true;
    job.remainDay = 1;
    workshop->extFunData = job;
    CountDown();
    EXPECT_TRUE(HasReport(report));
    // The second count would deliver again if the finished job were not cleared; the number of
    // weapons in store must stay 1.
    CountDown();
    EXPECT_EQ(Camp().Warehouse().Num(ItemType::Weapon, "3"), 1);
    const ItemPtr result = Camp().Warehouse().ItemSlots().back()->Item();
    // Taking the weapon out lets the next delivery be counted from none.
    Camp().Warehouse().RemoveItem(*result);
    return result;
  };
  ItemPtr pistol =
      deliver({.weapon = InventoryItem::GetNewWeaponItem("3", 10), .shengHuaId = 2}, kRemakeDone);
  pistol = deliver({.weapon = pistol, .isShengHuaLevelUp = true}, kRemakeDone);
  // The forged weapon is still of kind "3", which deliver checks, and keeps feature 2 at level 2
  // while its level rises above 10.
  pistol = deliver({.isDuanZao = true, .weapon = pistol, .weapon2 = InventoryItem::GetNewWeaponItem("1", 10)},
                   kForgingDone);
  EXPECT_EQ(pistol->FeatureInst, (WeaponFeatureInst{2, 2}));
  EXPECT_GT(pistol->Level, 10);
}

TEST_F(BuildsTest, ResearchOpensAtItsLevelAndAdvancesByNight) {
  SetGlobal(kRadioDailyProgress, "0.05");
  const BuildPtr radio = Erect(kRadioStation, 2);
  const auto handler = BuildHandlerFactory::CreateHandler(kRadioStation);
  EXPECT_FALSE(handler->GetExtFunIsOpen(*radio).Open);
  Camp().LevelUpBuild(kRadioStation);
  EXPECT_EQ(handler->GetExtFunIsOpen(*radio).Cost, Global(kRadioProjectCost));
  // The station is open by now but no project was bought, so a count brings no progress.
  CountDown();
  EXPECT_EQ(Camp().DiantaiProgress(), 0);
  radio->extFunData = {.isBuild = true, .processVal = 93};
  // A daily 0.05 is worth 5 points: 93 becomes 98, and the next 5 would make 103 but stop at 100.
  for (const int progress : {98, 100}) {
    CountDown();
    EXPECT_EQ(Camp().DiantaiProgress(), progress);
  }
}

TEST_F(BuildsTest, AHumanTrialEndsInProgressOrInfection) {
  SetGlobal(kAntibodyDailyProgress, "0.01");
  SetGlobal(kHumanTrialProgress, "0.2");
  // A reference into the building's own job, so assigning a whole new ExtFunData below restarts
  // the research where the cool-down reads it.
  ExtFunData& research = Erect(kInfirmary)->extFunData;
  const auto runTrial = [&](bool succeeds) {
    Founder()->ganRanDu = 0;
    // The job names no survivor; the state alone marks the founder as the one on trial.
    Founder()->WorkState = Work::RENTI_SHIYAN;
    research = {.isBuild = true, .remainDay = 2, .isStartRemainDay = true, .isSuccess = succeeds};
    CountDown();
    EXPECT_TRUE(research.isStartRemainDay);
    CountDown();
    EXPECT_TRUE(Founder()->IsInHouse() && !research.isStartRemainDay);
    return std::pair(research.processVal, Founder()->ganRanDu);
  };
  // Two days at 1 point each plus 20 for the successful trial make 22. A failed trial keeps the 2
  // daily points and infects the founder instead.
  EXPECT_EQ(runTrial(true), std::pair(22, 0.0f));
  EXPECT_TRUE(HasReport(kTrialSucceeded));
  EXPECT_EQ(runTrial(false), std::pair(2, Global(kHumanTrialInfection)));
  EXPECT_TRUE(HasReport(kTrialFailed, Founder()->Id()));

  // The founder came home from the last trial, so nobody is being tested. Such a trial is ended at
  // the next count, although 5 days were left.
  research = {.isBuild = true, .remainDay = 5, .isStartRemainDay = true};
  CountDown();
  EXPECT_EQ(std::pair(research.isStartRemainDay, research.remainDay), std::pair(false, 0));
}

TEST_F(BuildsTest, ScientistsHelpOnlyResearchThatWasBoughtEvenAfterAReload) {
  // A share of 1 is worth 100 points, so if the talent counted for research that nobody bought, it
  // alone would complete the game.
  SetCell("TbRole", "9", "Param0", "1");
  Recruit(kScientistRole);
  Erect(kInfirmary);
  Erect(kRadioStation);
  SaveAndLeaveRun();
  EXPECT_EQ(ReloadRun().YiLiaoShiProgress(), 0);
  EXPECT_FALSE(Camp().IsPerfectPass() || Camp().CheckGameCompletionNormal());

  SetCell("TbRole", "9", "Param0", "0.15");
  // Fetched from the camp again, because the run was left and reloaded since the infirmary was
  // erected.
  ExtFunData& research = Camp().YiLiaoShiBuild()->extFunData;
  research = {.isBuild = true, .processVal = 84};
  // The talent adds 15 points: 84 shows as 99 and falls just short, while 85 reaches 100 and is a
  // perfect pass.
  EXPECT_EQ(std::tuple(Camp().YiLiaoShiProgress(), research.ProcessWithTalent(), Camp().IsPerfectPass()),
            std::tuple(99, 99, false));
  research.processVal = 85;
  EXPECT_TRUE(Camp().IsPerfectPass());
}

}  // namespace
}  // namespace velkaro
