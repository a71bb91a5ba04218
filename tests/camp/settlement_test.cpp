/*
 * Settles nights in a camp and checks what each one leaves behind: infection, deaths, reports,
 * visitors, zombie kinds, piles, props and statistics. A test arranges the camp, then runs a whole
 * settlement through SettleNight or SkipNight, or calls a single Calc method many times to watch
 * one roll. Camp(), Game(), Stats() and the config tables are shared global state, so a test
 * overwrites the table cells it depends on before it rolls. Random outcomes are made certain that
 * way: a chance of -1 leaves just what is owed by the calendar, and a chance of 1 hits each time.
 */
#include <set>

#include "app/diagnostics.h"
#include "camp/lifetime/stat_data.h"
#include "camp/rewards/reward_manager.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Work = SurvivorWorkStateEnum;
using Night = ZombieEventTypeEnum;
using enum ReportId;

// The helpers are static because the fixture holds no state of its own; they all work on the
// global camp, game and tables.
class SettlementTest : public CampTest {
 protected:
  // Settles a night without a fight and moves the day on, which the loops that wait for a day rely
  // on. Reports are cleared first, so that HasReport speaks of this night alone, and the reward is
  // set up and generated before JieSuan, whose false marks the night as skipped.
  static void SkipNight() {
    Camp().Reports.clear();
    Game().InitReward();
    Game().Rewards().GenReward();
    Game().JieSuan(false);
  }
  // Steps the day on without settling the nights between, so infection, energy and visitors get no
  // turn. A day already reached is left as it is.
  static void GoToDay(int day) {
    while (Camp().Day() < day) Camp().DayState().AddDay();
  }
  // A visitor comes when the roll is at or below the chance in percent, so a negative chance lies
  // under the rolls and leaves just the visits that are owed.
  static void KeepVisitorsAway() { SetGlobal(kVisitorChance, "-1"); }
  // A mutant's nightly infection while the lab has an administrator.
  static float LabStaffedInfection() { return ParseFloat(Tables().TbBuildGly[kMutationLab.Key()].Param0); }
  // This chance is a cell of the difficulty table and not a global, so the change bears on a run
  // at difficulty 2 and on no other.
  static void SetSpecialNightChance(std::string_view chance) {
    TablesUtil::SetCell("TbDifficult", "2", "Config118", chance);
  }
  // Rolls the night's event alone, without the rest of the settlement, so a test can roll many
  // times on the same day.
  static Night RollNight() {
    Camp().CalcZombieEvent();
    return Camp().ZombieEvent().type;
  }
};

// The kills are written straight into tonight's statistics, and EndGame followed by JieSuan(true)
// books them. The skipped night after it must neither book them again, which would make 18 kills,
// nor charge the fight's energy a second time.
TEST_F(SettlementTest, AFightIsBookedOnceAndASkippedNightCostsNothing) {
  Game().InitNewFight();
  Game().Tonight().SurvivorIdToStat[Founder()->Id()].KillCount = 9;
  Game().Tonight().ZombieIdToStat["1"] = {.total = 12, .damage = 80};
  Game().EndGame();
  Game().JieSuan(true);
  SkipNight();
  EXPECT_EQ(Founder()->Energy(), 100 - Global(kFightEnergyCost));
  EXPECT_EQ(std::pair(Founder()->KillZombieCount, Stats().killZombieCounter), std::pair(9, int64_t{9}));

  // A second entry for the same kind is merged into the first: 12 + 1 = 13 and 80 + 5 = 85. The
  // first day stays 1 although two settlements have moved the camp to day 3.
  Camp().AddZombieStat("1", {.total = 1, .damage = 5});
  ASSERT_EQ(Camp().ZombieStats().size(), 1u);
  const ZombieStat& stat = Camp().ZombieStats().front();
  EXPECT_EQ(std::tuple(stat.dataId, stat.firstDay, stat.total, stat.damage), std::tuple("1", 1, 13, 85));
  EXPECT_EQ(Stats().MaxDay(), 3);
}

// Both are knocked down on the same night, and infection alone decides. The doomed one stands
// exactly at the near-death level, so reaching the level is enough. The other gets up, but pays
// the knock-down infection on top of the daily one.
TEST_F(SettlementTest, TheKnockedDownGetUpUnlessTheyAreNearDeath) {
  const SurvivorPtr hurt = Founder();
  const SurvivorPtr doomed = Recruit(kThiefRole);
  doomed->ganRanDu = Global(kNearDeathInfection);
  hurt->ganRanDu = 0;
  hurt->SetIsDead(true);
  doomed->SetIsDead(true);
  SettleNight();
  EXPECT_THAT(Camp().Survivors(), ElementsAre(hurt));
  EXPECT_FLOAT_EQ(hurt->ganRanDu, Global(kKnockDownInfection) + Global(kDailyInfection));
  EXPECT_THAT(Camp().DeadSurvivors(), ElementsAre(doomed));
  // The death carries the day whose night was settled, 1, and not the day that the camp wakes up
  // to.
  EXPECT_EQ(std::pair(doomed->DeadType, doomed->DeadDay), std::pair(SurvivorDeadTypeEnum::Killed, 1));
  EXPECT_TRUE(HasReport(kSurvivorDied, doomed->Id()));
  EXPECT_TRUE(Camp().HasLogInst(LogTypeEnum::FirstSurvivorKilled));
}

// Five survivors stand at the fatal level, and one death a night is allowed. Suppression,
// treatment and being away each protect, so the first unprotected one in camp order dies and the
// second is spared until a later night.
TEST_F(SettlementTest, InfectionKillsOneANightAndSparesTheProtected) {
  const float fatal = Global(kCertainDeathInfection);
  const SurvivorPtr suppressed = Recruit(kThiefRole), treated = Recruit(kThiefRole),
                    away = Recruit(kThiefRole);
  const SurvivorPtr first = Recruit(kThiefRole), second = Recruit(kThiefRole);
  for (const auto& each : {suppressed, treated, away, first, second}) each->ganRanDu = fatal;
  // One day of suppression covers the first settlement. It prevents the death but not the daily
  // rise, which is checked below.
  suppressed->zhiliaoRemainDay = 1;
  treated->WorkState = Work::ZhiLiao;
  // The treatment runs for two nights. The infection stands still after the first, and the cure
  // for both units is taken off in one go when it ends.
  treated->zhiliaoRemainDay = 2;
  treated->zhiliaoCaiLiaoNum = 2;
  away->WorkState = Work::GO_OUT;
  SettleNight();
  EXPECT_THAT(Camp().DeadSurvivors(), ElementsAre(first));
  EXPECT_EQ(first->DeadType, SurvivorDeadTypeEnum::BianYi);
  for (const auto& each : {suppressed, away, second})
    EXPECT_FLOAT_EQ(each->ganRanDu, fatal + Global(kDailyInfection));
  EXPECT_EQ(treated->ganRanDu, fatal);

  // Suppression has run out by now. The suppressed survivor was recruited before the second one,
  // so is the one to die tonight, and the second is spared again.
  SettleNight();
  EXPECT_THAT(Camp().DeadSurvivors(), ElementsAre(first, suppressed));
  EXPECT_TRUE(treated->IsInHouse());
  EXPECT_FLOAT_EQ(treated->ganRanDu, fatal - 2 * Global(kTreatmentCurePerUnit));
}

// An infection of 9 is far past fatal, so nothing but the calendar can hold the death back. The
// night of day 15 is still spared, and the night of day 16 is not.
TEST_F(SettlementTest, OnTheEasiestDifficultyInfectionWaitsForDaySixteen) {
  StartNewRun({.difficultId = 1});
  Founder()->ganRanDu = 9;
  GoToDay(15);
  SettleNight();
  EXPECT_THAT(Camp().DeadSurvivors(), IsEmpty());
  SettleNight();
  EXPECT_THAT(Camp().Survivors(), IsEmpty());
}

TEST_F(SettlementTest, AdministratorsTireAndTheLabsSlowsTheMutantsInfection) {
  const float staffed = LabStaffedInfection();
  // Without a real difference between the two rates the checks below could not tell a staffed lab
  // from a vacant one.
  ASSERT_LT(staffed, Global(kMutantDailyInfection));
  const BuildPtr lab = Erect(kMutationLab, Global(kAdministratorUnlockLevel));
  const SurvivorPtr mutant = Founder();
  mutant->SetShengHua({1, 1});
  mutant->ganRanDu = 0;
  lab->glyId = mutant->Id();
  // Enough energy for two nights of duty less one point: the first night is paid, and what remains
  // cannot pay for the second. The post is therefore given up after the lab has already slowed
  // that night's infection.
  mutant->SetEnergy(2 * Global(kAdministratorEnergyCost) - 1);
  SkipNight();
  EXPECT_FLOAT_EQ(mutant->ganRanDu, staffed);
  EXPECT_TRUE(!lab->HasGly() && lab->isGlyTip);
  SkipNight();
  // The second night finds the post vacant, so the usual mutant rate is added to the slower one of
  // the night before, and the vacancy is reported.
  EXPECT_FLOAT_EQ(mutant->ganRanDu, staffed + Global(kMutantDailyInfection));
  EXPECT_TRUE(HasReport(kPostVacant, lab->id));
}

// The order within a settlement matters here: the mutant's rate has to be taken while the
// administrator still counts, and the death has to vacate the post afterwards. Were the dead
// removed from their posts first, the mutant would get the full rate.
TEST_F(SettlementTest, TheLabsAdministratorStillHelpsOnTheNightOfTheirDeath) {
  const BuildPtr lab = Erect(kMutationLab);
  const SurvivorPtr mutant = Recruit(kThiefRole);
  mutant->SetShengHua({1, 1});
  mutant->ganRanDu = 0;
  lab->glyId = Founder()->Id();
  // Lowered by hand, so that finding it raised at the end proves that the death did it.
  lab->isGlyTip = false;
  Founder()->ganRanDu = Global(kCertainDeathInfection);
  SkipNight();
  EXPECT_THAT(Camp().Survivors(), ElementsAre(mutant));
  EXPECT_FLOAT_EQ(mutant->ganRanDu, LabStaffedInfection());
  EXPECT_TRUE(lab->isGlyTip);
  EXPECT_EQ(Stats().survivorDeadCounter, 1);
}

// The chance is the infection less 1, held at the cap. An infection of 1 gives 0 and no deaths, 2
// gives 1 and a death each night, and 2 with a cap of 0.5 gives about 10 deaths in 20 nights.
// Daily infection is switched off so that the level stays put, and certain death is moved out of
// reach.
TEST_F(SettlementTest, TheChanceOfDyingIsTheInfectionPastFullUpToACap) {
  SetGlobal(kDailyInfection, "0");
  SetGlobal(kCertainDeathInfection, "9");
  const auto deathsInTwentyNights = [](float infection, std::string_view cap) {
    SetGlobal(kInfectionDeathChanceCap, cap);
    StartNewRun();
    for (int night = 0; night < 20; ++night) {
      // After a death the camp may be empty, and the next line needs somebody to infect.
      if (Camp().Survivors().empty()) Recruit(kThiefRole);
      Founder()->ganRanDu = infection;
      SkipNight();
    }
    return Camp().DeadSurvivors().size();
  };
  EXPECT_EQ(deathsInTwentyNights(1, "1"), 0u);
  EXPECT_EQ(deathsInTwentyNights(2, "1"), 20u);
  // The bounds accept 3 to 17 deaths. Twenty even draws fall outside them about 4 times in 10,000.
  EXPECT_THAT(deathsInTwentyNights(2, "0.5"), testing::AllOf(testing::Gt(2u), testing::Lt(18u)));
}

// The limit decides whether another batch comes, not how large it is. With batches of 3 and a
// limit of 4, the camp goes from 0 to 3, from 3, still under 4, to 6, and then stays at 6.
TEST_F(SettlementTest, PilesComeInWholeBatchesUntilThereAreEnough) {
  SetGlobal(kPileLimit, "4");
  SetGlobal(kNewPilesMin, "3");
  SetGlobal(kNewPilesMax, "3");
  Camp().LaJis.clear();
  for (const size_t piles : {3, 6, 6}) {
    SkipNight();
    EXPECT_EQ(Camp().LaJis.size(), piles);
  }
}

// The same survivor works first as a farmer and then as a thief. The amounts gained are kept per
// night, so the one belonging to the other occupation must read 0 after each settlement, including
// the farmer's, which was filled the night before.
TEST_F(SettlementTest, FarmersAndThievesBringSomethingIn) {
  for (const char* role : {"1", "4"}) TablesUtil::SetCell("TbRole", role, "Param0", "1");
  SettleNight();
  EXPECT_EQ(Camp().Warehouse().WaterNum(), Global(kStartingWater) + Global(kFarmerTalentFood));
  EXPECT_EQ(Camp().xiaoTouAddJinBi, 0);
  Founder()->SetRoleId(kThiefRole);
  SettleNight();
  EXPECT_EQ(Camp().farmerAddFood, 0);
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), Global(kStartingCoins) + Global(kThiefTalentCoins));
}

TEST_F(SettlementTest, AirDropsAndTheEpidemicKeepToTheCalendar) {
  std::vector<int> drops, stages;
  const int lastStageDay = Global(kEpidemicStageStartDay, 4);
  // Runs to day 30 at least, so that three air drops are seen even if the last epidemic stage
  // begins sooner; drops after day 30 are not collected.
  while (Camp().Day() < std::max(30, lastStageDay)) {
    const int level = Camp().ZombieLevel(), round = Camp().kongTouRound;
    SettleNight();
    if (Camp().kongTouRound > round && Camp().Day() <= 30) drops.push_back(Camp().Day());
    if (HasReport(kEpidemicWorsens)) stages.push_back(Camp().Day());
    // Before the epidemic worsens, the zombie level rises by 1 on odd days and stays on even ones.
    // From then on it rises daily by the number of stages seen, counting one that began today: 1,
    // then 2, then 3.
    ASSERT_EQ(Camp().ZombieLevel() - level, stages.empty() ? Camp().Day() % 2 : std::ssize(stages));
  }
  EXPECT_THAT(drops, ElementsAre(10, 20, 30));
  // Three drops have come, yet one is left, so the earlier ones do not pile up.
  EXPECT_EQ(Camp().KongTous.size(), 1u);
  EXPECT_THAT(stages, ElementsAre(Global(kEpidemicStageStartDay, 2), Global(kEpidemicStageStartDay, 3),
                                  lastStageDay));
  // A reduction larger than the level itself stops at 1 and does not go to zero or below.
  Camp().zombieLevelReduce = 1000;
  EXPECT_EQ(Camp().ZombieLevel(), 1);
}

// Three go out for two nights and two of them fail. The same failure injures the one and kills the
// other, because the latter left with an infection at the near-death level.
TEST_F(SettlementTest, AnExpeditionComesBackWholeHurtOrDead) {
  const SurvivorPtr whole = Founder(), hurt = Recruit(kThiefRole), dead = Recruit(kThiefRole);
  dead->ganRanDu = Global(kNearDeathInfection);
  SendExpedition({whole, hurt, dead}, 3, 2)->ParamVal.failSurvivorIds = {hurt->Id(), dead->Id()};
  SettleNight();
  // Each night has its own reward, so the first night's experience must be read before the second
  // is settled. The trip keeps the sum of both, checked after the reload.
  const int firstNight = Game().Rewards().Experience();
  EXPECT_TRUE(whole->IsGoOut());
  SettleNight();
  const int experience = firstNight + Game().Rewards().Experience();
  EXPECT_TRUE(whole->IsInHouse() && whole->isIgnoreNextFenPei);
  // The unharmed member serves as the baseline: both went through the same nights, so the injury
  // is all that sets them apart.
  EXPECT_FLOAT_EQ(hurt->ganRanDu, whole->ganRanDu + Global(kExpeditionInjuryInfection));
  EXPECT_TRUE(HasReport(kDiedOnExpedition, dead->Id()) && HasReport(kExpeditionBack));

  const PropUseInst::Param trip = ReloadRun().FindPropUse(kExpeditionUse)->ParamVal;
  EXPECT_TRUE(Camp().TanSuo().Place(3)->IsVisit);
  EXPECT_EQ(trip.rewardExp, experience);
  EXPECT_THAT(trip.fushangSurvivorIds, ElementsAre(hurt->Id()));
  EXPECT_THAT(trip.deadSurvivorIds, ElementsAre(dead->Id()));
  // Pointers are compared, so the reloaded trip has to refer to the camp's own survivors and not
  // to copies of them. The third has died, so is looked up in the trip itself.
  EXPECT_THAT(trip.TanSuoSurvivors(), ElementsAre(Founder(), Camp().Survivors()[1], trip.survivors[2]));
}

// Three props are in use. The founder's course ends tonight and keeps its entry until
// RemovePropUse, the trap ends and goes by itself, and the other course goes with the survivor who
// is driven out, although it had five days left.
TEST_F(SettlementTest, AFinishedPropWaitsForItsDialogUnlessThereIsNothingToShow) {
  const SurvivorPtr dropout = Recruit(kThiefRole);
  Camp().AddNewZombieToStorage("2");
  const auto course =
      Camp().AddUsingProp(kNightSchoolCourse, 1, false, {.survivorId = Founder()->Id(), .roleId = "7"});
  Camp().AddUsingProp(kNightSchoolCourse, 5, false, {.survivorId = dropout->Id(), .roleId = "7"});
  Camp().AddUsingProp(kZombieTrap, 1, true, {.ZombieId = "2"});
  Camp().QuZhuSurvivor(dropout);
  // Kind 2 is the one kind in storage, but the trap holds it back, so the draw falls back to kind
  // 1. Once the trap has ended, kind 2 is drawn again unless the caller excludes it.
  EXPECT_EQ(Camp().RandomZombieDataId(), "1");
  Camp().CoolDownDay();
  EXPECT_THAT(Camp().PropUseInsts(), ElementsAre(course));
  // The course has already taken effect, although its entry is still waiting.
  EXPECT_EQ(Founder()->RoleId(), kPoliceRole);
  EXPECT_EQ(Camp().RandomZombieDataId(), "2");
  EXPECT_EQ(Camp().RandomZombieDataId(std::vector<std::string>{"2"}), "1");
  Camp().RemovePropUse(*course);
  EXPECT_THAT(Camp().PropUseInsts(), IsEmpty());
}

// With the random chance shut off, the first visit is owed on day 3, and the next after more than
// 4 days without one: days 4 to 7 pass, and day 8 brings it, then 13 and 18. The rule closes the
// gate before 18.
TEST_F(SettlementTest, VisitorsAreOwedEarlyAndAfterADroughtUntilARuleShutsTheGate) {
  KeepVisitorsAway();
  SetGlobal(kFirstVisitorBy, "3");
  SetGlobal(kVisitorDroughtLimit, "4");
  const auto visits = [] {
    std::vector<int> days;
    while (Camp().Day() < 20) {
      SkipNight();
      // Visitors must be gone by the next settlement, or the days after a visit would be counted
      // as well.
      if (!Camp().NewSurvivors().empty()) days.push_back(Camp().Day());
      // A visitor and a trader never share a night here, neither in the open run nor in the one
      // under the rule.
      EXPECT_FALSE(HasReport(kVisitor) && Camp().TradeEvent().hasTrader);
    }
    return days;
  };
  EXPECT_THAT(visits(), ElementsAre(3, 8, 13, 18));
  StartNewRun({.rules = {RuleId::kLastVisitorDay}});
  EXPECT_THAT(visits(), ElementsAre(3, 8, 13));
}

TEST_F(SettlementTest, TheChanceOfVisitorsFallsInACrowdedCampAndRisesWithARule) {
  // Owed visits are pushed out of reach, so that the roll alone decides and can be compared with
  // the report.
  SetGlobal(kFirstVisitorBy, "99");
  SetGlobal(kVisitorDroughtLimit, "9999");
  SetGlobal(kCrowdedCampSize, "2");
  const auto expectChance = [](int percent) {
    const Tracked listening;
    std::vector<std::string> words;
    // The handler refers to a local list, so it must not be called after this lambda has returned;
    // the connection is made with a Tracked object of the same scope.
    Diagnostics().OnLine.Connect(listening, [&](const std::string& line) {
      // With the colons blanked the line splits into five words, the roll third and the chance in
      // percent fifth.
      if (line.starts_with("survivor")) words = SplitWords(ReplaceAll(line, ":", " "));
    });
    for (int night = 0; night < 200; ++night) {
      Camp().Reports.clear();
      Camp().CalcSurvivorEvent();
      ASSERT_THAT(words, ElementsAre("survivor", "rv", testing::_, "prob", std::to_string(percent)));
      // A roll equal to the chance still brings a visitor.
      ASSERT_EQ(HasReport(kVisitor), std::stoi(words[2]) <= percent);
    }
  };
  expectChance(25);
  Camp().OpenFaZheIds = {static_cast<int>(RuleId::kVisitorChance)};
  expectChance(50);
  // The second survivor brings the camp to the crowded size of 2. The rule lifts the chance from
  // 25 to 50 in a roomy camp but from 6 to 20 in a crowded one, so no single factor describes it.
  Recruit(kThiefRole);
  expectChance(20);
  Camp().OpenFaZheIds.clear();
  expectChance(6);
}

TEST_F(SettlementTest, AVisitorIsNearTheBestLevelAndOnlyTheFirstToJoinIsLogged) {
  EXPECT_FALSE(Founder()->isNew || Camp().HasLogInst(LogTypeEnum::NewSurvivor));
  // The best level in camp is 8, and a quarter of it is 2, so visitors range from 6 to 8.
  SetGlobal(kVisitorLevelShortfall, "0.25");
  Recruit(kThiefRole, 8);
  std::set<int> levels, weaponLevels;
  // The sets are compared whole, so each value must turn up at least once; a hundred draws make a
  // gap very unlikely.
  for (int draw = 0; draw < 100; ++draw) {
    const SurvivorPtr visitor = Camp().GenNewSurvivor();
    levels.insert(visitor->Level());
    weaponLevels.insert(visitor->Weapon()->Level);
  }
  EXPECT_THAT(levels, ElementsAre(6, 7, 8));
  EXPECT_THAT(weaponLevels, ElementsAre(3, 4, 5, 6, 7));

  GoToDay(3);
  for (int joined = 0; joined < 2; ++joined) Camp().AddSurvivor(Camp().GenNewSurvivor());
  const SurvivorInst& newcomer = *Camp().Survivors().back();
  // The founder, the recruit and the two newcomers make 4.
  EXPECT_EQ(std::tuple(newcomer.isNew, newcomer.JoinDay(), Camp().survivorCounter), std::tuple(true, 3, 4));
  EXPECT_EQ(std::ranges::count(Camp().LogInsts(), LogTypeEnum::NewSurvivor, &LogInst::type), 1);
}

// A new pair replaces the one that nobody let in, so there are two after each night and not
// sixteen at the end.
TEST_F(SettlementTest, SkippedNightsLeaveJustTwoVisitorsAndTheSecondIsAnElite) {
  SetGlobal(kVisitorChance, "1");
  SetGlobal(kEliteLevelFactor, "2");
  SetGlobal(kEliteGrowthFactor, "3");
  Recruit(kThiefRole, 6);
  for (int night = 0; night < 8; ++night) {
    SkipNight();
    ASSERT_EQ(Camp().NewSurvivors().size(), 2u);
    const SurvivorInst &plain = *Camp().NewSurvivors()[0], &elite = *Camp().NewSurvivors()[1];
    EXPECT_NE(elite.RoleId(), plain.RoleId());
    EXPECT_TRUE(elite.isJingYing && !plain.isJingYing);
    EXPECT_EQ(std::tuple(elite.Level(), elite.Weapon()->Level, elite.HealthGrowth),
              std::tuple(2 * plain.Level(), 2 * plain.Weapon()->Level, 3 * plain.HealthGrowth));
    // Attack is a base plus growth for each level above the first, and an elite has the same base.
    // A plain level 5 with base 100 and growth 3 has 112; its elite, level 10 with growth 9, has
    // 181. Taking the growth off gives 100 for both.
    EXPECT_EQ(elite.Attack() - elite.AttackGrowth * (elite.Level() - 1),
              plain.Attack() - plain.AttackGrowth * (plain.Level() - 1));
  }
}

// No settlement runs between the visits, so the pairs pile up to 10. A draw that insisted on an
// occupation not yet at the gate would run out of choices on the way.
TEST_F(SettlementTest, VisitorsStillComeWhenEveryOccupationIsAtTheGate) {
  SetGlobal(kVisitorChance, "1");
  for (int visit = 0; visit < 5; ++visit) {
    Camp().CalcSurvivorEvent();
    Camp().CheckGenNewSurvivor();
  }
  EXPECT_EQ(Camp().NewSurvivors().size(), 10u);
}

TEST_F(SettlementTest, NewKindsOfZombieComeOnceEachAndTheWorstNeedTheirRule) {
  // With no chance of a random hit, the first kind arrives on the day by which it is owed. The
  // bound of 20 days ends the loop should it never come.
  SetGlobal(kNewZombieKindChance, "-1");
  while (Camp().ZombieStorage().empty() && Camp().Day() < 20) SettleNight();
  EXPECT_EQ(Camp().Day(), Global(kFirstNewZombieKindBy));
  EXPECT_TRUE(HasReport(kNewZombie, Camp().ZombieStorageNewId()));
  EXPECT_EQ(Camp().LogInsts().back().day, Camp().Day());

  SetGlobal(kNewZombieKindChance, "1");
  // Forty certain rolls on one day use up the kinds that the day and the rules allow. No kind may
  // be stored twice.
  const auto gradesAfterManyRolls = [] {
    for (int roll = 0; roll < 40; ++roll) Camp().CalcNewZombieStorage();
    std::set<int> grades;
    for (const std::string& kind : Camp().ZombieStorage()) {
      EXPECT_EQ(std::ranges::count(Camp().ZombieStorage(), kind), 1);
      grades.insert(Tables().TbZombie[kind].Grade);
    }
    return grades;
  };
  Camp().OpenFaZheIds = {static_cast<int>(RuleId::kGradeSZombies)};
  // The rule alone is not enough: before its day, grades of 2 and above stay out. From that day
  // grade 3 comes in, while grade 2 still does not, as its own condition is not met.
  EXPECT_THAT(gradesAfterManyRolls(), testing::Each(testing::Lt(2)));
  GoToDay(Global(kGradeSZombiesFrom));
  EXPECT_THAT(gradesAfterManyRolls(),
              testing::AllOf(testing::Contains(3), testing::Not(testing::Contains(2))));
  // With nothing left to add, a roll clears the new kind instead of repeating the last one.
  EXPECT_EQ(Camp().ZombieStorageNewId(), "");
}

// Day 7 is owed. The chance is then raised to certain, yet days 8 to 10 stay ordinary because of
// the grace, and days 11 and 12 are special.
TEST_F(SettlementTest, TheFirstSpecialNightIsOwedAndAQuietSpellFollowsIt) {
  SetGlobal(kFirstSpecialNightBy, "7");
  SetGlobal(kSpecialNightGraceUntil, "10");
  SetSpecialNightChance("-1");
  std::vector<int> days;
  while (Camp().Day() < 12) {
    SettleNight();
    ASSERT_NE(HasReport(kSpecialNight), HasReport(kOrdinaryNight));
    if (Camp().ZombieEvent().type == Night::NO) continue;
    days.push_back(Camp().Day());
    SetSpecialNightChance("1");
  }
  EXPECT_THAT(days, ElementsAre(7, 11, 12));
}

TEST_F(SettlementTest, EachMissRaisesTheChanceOfASpecialNightAndOfANewKind) {
  SetGlobal(kFirstSpecialNightBy, "99");
  SetGlobal(kSpecialNightGraceUntil, "0");
  SetGlobal(kFirstNewZombieKindBy, "99");
  SetSpecialNightChance("0.25");
  SetGlobal(kNewZombieKindChance, "0.25");
  // Returns the longest row of misses before the wanted number of hits. The limit of 99 ends the
  // loop if hits stop coming.
  const auto longestWait = [](int hits, auto roll) {
    int longest = 0;
    for (int misses = 0; hits > 0 && longest < 99; longest = std::max(longest, misses)) {
      misses = roll() ? 0 : misses + 1;
      if (misses == 0) --hits;
    }
    return longest;
  };
  // The fourth roll is certain.
  EXPECT_EQ(longestWait(100, [] { return RollNight() != Night::NO; }), 3);
  // Kinds do not repeat, so just ten hits are asked for. Three misses in a row have a chance of
  // 0.75 x 0.5 x 0.25, about 9 in 100, and may not show up in so few, so 2 is accepted too.
  EXPECT_THAT(longestWait(10,
                          [] {
                            Camp().CalcNewZombieStorage();
                            return !Camp().ZombieStorageNewId().empty();
                          }),
              testing::AnyOf(2, 3));
}

// Weights decide only among the nights that are possible. The double night has by far the largest
// weight, but an empty storage leaves just the tide, and one stored kind gives a single boss until
// the rule for double nights is open.
TEST_F(SettlementTest, ASpecialNightIsMadeOfWhatTheRunHas) {
  using enum RuleId;
  StartNewRun({.rules = {kAlwaysSpecialNights, kTwoBosses}});
  SetGlobal(kTideNightWeight, "0");
  SetGlobal(kBossNightWeight, "0");
  SetGlobal(kDoubleNightWeight, "1000000");
  EXPECT_EQ(RollNight(), Night::TIDE);
  Camp().AddNewZombieToStorage("5");
  EXPECT_EQ(RollNight(), Night::BIG);
  EXPECT_EQ(Camp().ZombieEvent().zombieBossDataId, "5");

  Camp().OpenFaZheIds.push_back(static_cast<int>(kDoubleNightmare));
  EXPECT_EQ(RollNight(), Night::DOUBLE);
  // Stops here on a wrong count, since the loop below would pass without a check on an empty list.
  // Both bosses are of kind 5, the only one stored.
  ASSERT_EQ(Camp().ZombieEvent().zombieBoss.size(), 2u);
  for (const ZombieBossInfo& boss : Camp().ZombieEvent().zombieBoss) {
    EXPECT_EQ(boss.dataId, "5");
    EXPECT_TRUE(boss.time >= Global(kEarliestBossTime) && boss.time <= Global(velkaro::kNightLength));
  }
  // Counting starts here, so the changes made by the rolls above are left out and clearing must
  // notify exactly once.
  const EventCount changes(Game().OnZombieEventChange);
  Camp().ZombieEvent().ClearType();
  EXPECT_EQ(std::pair(Camp().ZombieEvent().type, changes()), std::pair(Night::NO, 1));
}

}  // namespace
}  // namespace velkaro
