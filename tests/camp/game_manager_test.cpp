/*
 * Follows a run through founding, battle, settlement, morning and ending, and checks what reaches
 * the disk at each point. A scripted stage writes down the order of calls and events, while other
 * tests read the preferences file itself or restart before looking. The live run, the stored run
 * and the lifetime record are separate states that may differ until a settlement stores them. Many
 * checks therefore compare what is in memory with what was saved.
 */
#include <limits>

#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/lifetime/stat_data.h"
#include "camp/rewards/reward_manager.h"
#include "camp/setup/card_list_manage.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "engine/scene/time.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using GameManagerTest = CampTest;

// The preferences as they lay on the disk at each moment that something was logged while `change` ran, and
// after it: every state that a game killed at that moment would have left behind.
std::set<std::string> StatesOnDisk(const std::function<void()>& change) {
  // A file that does not exist yet counts as an empty text, so the state before a first save can
  // be compared as well.
  const auto onDisk = [] { return TryReadFile(DataFolder() / "preferences.json").value_or(""); };
  std::set<std::string> states;
  {
    // The listener lives only in this block, so the final state is taken after it has stopped.
    // Equal texts fall together in the set: a result of 2 means one state before and one after,
    // with at least one message logged while the old text still stood.
    const LogListener watch([&](const LogRecord&) { states.insert(onDisk()); });
    change();
  }
  states.insert(onDisk());
  return states;
}

// Writes down, in order, what the stage is asked and which of a night's events are raised.
class Script : public RunStage, public Tracked {
 public:
  // The reference is taken before ownership moves to the stage, and serves only as long as that
  // stage stays installed. Installing it late in a test keeps what happened earlier out of the
  // lines.
  static Script& Install() {
    auto owned = std::make_unique<Script>();
    Script& script = *owned;
    SetStage(std::move(owned));
    script.Listen(Game().OnGameStartHandler, "started");
    script.Listen(Game().OnGameEndHandler, "won");
    script.Listen(Game().OnFailEndHandler, "lost");
    script.Listen(Game().OnAgainHandler, "again");
    script.Listen(Game().OnDayStateChanged, "day state");
    script.Listen(Game().OnNightToDayHandler, "morning");
    return script;
  }

  void ShowDay() override { lines.push_back("show day"); }
  void ShowEnding(Ending ending) override {
    lines.push_back(ending == Ending::kPerfect ? "antibody" : "rescue");
  }
  void BeginBattle() override { lines.push_back("begin"); }
  void LoseBattle(FailEnum) override { lines.push_back("lose"); }
  void ClearBattle() override { lines.push_back("clear"); }
  void ResetActor(SurvivorInst&) override { lines.push_back("reset actor"); }

  std::vector<std::string> lines;

 private:
  // The text is captured by value, because the argument is gone by the time the event is raised.
  void Listen(auto& event, std::string line) {
    event.Connect(this, [this, line] { lines.push_back(line); });
  }
};

TEST_F(GameManagerTest, ANightRunsItsCourseAndALossCountsOnce) {
  Script& script = Script::Install();
  Game().InitNewFight();
  Game().StartGame();
  // Nothing has been lost yet, so this retry must leave no "again" in the script; only the one
  // after the defeat does.
  Game().AgainGame();
  Game().FailGame(FailEnum::Camp);
  // The second defeat in the same battle adds neither "lose" nor "lost". Time stands still from
  // the first one until the retry.
  Game().FailGame(FailEnum::Camp);
  EXPECT_EQ(Time().Scale(), 0);
  Game().AgainGame();
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_TRUE(Game().IsInFight);
  Game().EndGame();
  EXPECT_FALSE(Game().IsInFight);
  EXPECT_GT(Game().Rewards().Experience(), 0);
  Game().JieSuan(true);
  Game().FinishNight();
  // The day is shown before the day state changes, and the morning is announced last. Listeners
  // may rely on this order.
  EXPECT_THAT(script.lines, ElementsAre("begin", "started", "lose", "lost", "again", "won", "reset actor",
                                        "clear", "show day", "day state", "morning"));
}

TEST_F(GameManagerTest, AnEndingTakesThePlaceOfTheDayAndTheAntibodyComesFirst) {
  Erect(kRadioStation)->extFunData = {.isBuild = true, .processVal = 100};
  SettleNight();
  // Installed after the settlement, so the script holds nothing but what the two calls of
  // FinishNight bring.
  Script& script = Script::Install();
  Game().FinishNight();
  // Both endings are now reached and the antibody is the one shown. No day began in between, so
  // the same night can be finished a second time.
  Erect(kInfirmary)->extFunData = {.isBuild = true, .processVal = 100};
  Game().FinishNight();
  EXPECT_THAT(script.lines, ElementsAre("rescue", "antibody"));
  EXPECT_TRUE(Camp().IsNight());
  EXPECT_TRUE(Camp().HasLogInst(LogTypeEnum::BaoHuajiEndBuild) &&
              Camp().HasLogInst(LogTypeEnum::KangTiSuccess));
}

TEST_F(GameManagerTest, OnlyTheSettlementSavesAndOnlyResettingDeletes) {
  PassNight();
  const int coins = Camp().Coins().GetCurrentCoins();
  Camp().Coins().ModifyCoins(500);
  // With a run already live, initializing keeps it: the 500 coins that were never saved are still
  // there, where a reload would have dropped them.
  EXPECT_TRUE(Game().InitializeGameManager());
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), coins + 500);

  Restart();
  TablesUtil::Load();
  ASSERT_TRUE(GameManager::HasGameData());
  const auto stored = GameManager::NowSave();
  // After the restart only the settled state is left, day 2 without the 500 coins.
  EXPECT_EQ(std::pair(stored->Day(), stored->Coins().GetCurrentCoins()), std::pair(2, coins));
  // Reading the stored run for a look does not make it the live one.
  EXPECT_EQ(LiveCamp(), nullptr);

  GameManager::ResetGameData();
  // The restart shows that the deletion reached the disk and did not just clear the values in
  // memory.
  Restart();
  EXPECT_FALSE(GameManager::HasGameData());
}

// A game killed during either can lose neither the rules' video, nor the survivor left by the last run, nor
// the night, nor count the night's lifetime tallies twice: each reaches the disk whole, in one write.
TEST_F(GameManagerTest, ANewRunAndASettlementReachTheDiskInOneWrite) {
  GameManager::ResetGameData();
  Game().Destory();
  Stats().IsFaZheAdLooked = true;
  Stats().Save();
  PersistentData::SetInt(kLegacyKey, 1);
  PersistentData::Save();
  RunSetup().OpenFaZheIds = {static_cast<int>(RuleId::kStartCoins)};
  RunSetup().YichanRoleId = kThiefRole.String();
  // Read after the saves above, so it is the exact text that a founding cut short must leave
  // behind.
  const std::string before = TryReadFile(DataFolder() / "preferences.json").value_or("");
  const std::set<std::string> founding = StatesOnDisk([] { Game().InitializeGameManager(); });
  EXPECT_EQ(founding.size(), 2u);
  EXPECT_TRUE(founding.contains(before));
  // Founding uses up both the watched video and the legacy, and the single write stores this
  // together with the new run. Were they stored apart, a kill between the two writes could take
  // them without giving a run.
  EXPECT_FALSE(Stats().IsFaZheAdLooked);
  EXPECT_EQ(PersistentData::GetInt(kLegacyKey), 0);

  EXPECT_EQ(StatesOnDisk([] { SettleNight(); }).size(), 2u);
}

// Whether the disk refuses the morning's run or its own loader would, the last save stays and is told.
TEST_F(GameManagerTest, ASettlementThatIsNotSavedSaysSoOnce) {
  const std::vector<std::pair<std::string, std::function<void()>>> causes{
      {"Cannot save", [] { BlockSaves(); }},
      {"could not be loaded again", [] { Camp().killBossCounter = std::numeric_limits<int>::max(); }},
  };
  for (const auto& [logged, cause] : causes) {
    // Each cause starts from a fresh run, so lastSave is a sound one and the failure of one round
    // does not reach the next.
    StartNewRun();
    const std::string lastSave = Preferences().GetString(kSavedRunKey);
    const EventCount failures(PersistentData::OnSaveFailed());
    cause();
    SettleNight();
    UnblockSaves();
    // One failed settlement raises the event exactly once, however many values it meant to store.
    EXPECT_EQ(failures(), 1) << logged;
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(logged)));
    EXPECT_EQ(Preferences().GetString(kSavedRunKey), lastSave) << logged;
  }
}

// A morning that its own loader refuses is not stored, and neither is the lifetime record of its night: after
// a restart the stored morning plays that night again, and a record that had counted it would count it twice.
TEST_F(GameManagerTest, TheLifetimeRecordIsStoredOnlyWithAMorningThatIsStored) {
  // Reads the file rather than the preferences in memory. The record is stored as a text inside
  // the JSON, hence the second parse.
  const auto storedMaxDay = [] {
    const Json values = Json::Parse(ReadFile(DataFolder() / "preferences.json")).At("values");
    return Json::Parse(values.At(kLifetimeRecordKey).AsString()).At("_maxDay").AsInt64();
  };
  StartNewRun();
  SettleNight();
  const int day = Camp().Day();
  ASSERT_EQ(storedMaxDay(), day);

  Camp().killBossCounter = std::numeric_limits<int>::max();
  SettleNight();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be loaded again")));
  EXPECT_EQ(GameManager::NowSave()->Day(), day);
  EXPECT_EQ(storedMaxDay(), day);
  // The record in memory has not counted the refused night either, so a later save of it cannot
  // bring that night in.
  EXPECT_EQ(Stats().MaxDay(), day);

  // Once the run can be stored again, the record goes with it.
  Camp().killBossCounter = 0;
  SettleNight();
  // The live run went on through the refused morning, so the next one that is stored lies two days
  // after the last.
  EXPECT_EQ(GameManager::NowSave()->Day(), day + 2);
  EXPECT_EQ(storedMaxDay(), day + 2);
}

TEST_F(GameManagerTest, LeavingTheRunDropsItsListenersAndNothingBringsItBack) {
  // Connected while the run is live, so a count of 0 shows that leaving dropped the connection.
  const EventCount changes(Game().OnCoinsChange);
  const std::string stored = PersistentData::GetString(kSavedRunKey);
  Game().Destory();
  Game().NotifyCoinsChange();
  // With no live run there is nothing to save, and the stored text must not be overwritten.
  Game().SaveCampManagerData();
  EXPECT_EQ(changes(), 0);
  EXPECT_THROW(Camp(), Error);
  EXPECT_EQ(PersistentData::GetString(kSavedRunKey), stored);
}

TEST_F(GameManagerTest, TheStoredRunIsScoredWithoutALiveOne) {
  const int progress = StartLateRun().YiLiaoShiProgress();
  // The talents have to add something here, or the comparison below could not show that the stored
  // run counts them from its own survivors.
  ASSERT_GT(progress, Camp().YiLiaoShiBuild()->extFunData.processVal);
  SaveAndLeaveRun();
  const auto stored = GameManager::NowSave();
  EXPECT_EQ(stored->YiLiaoShiProgress(), progress);
  // Ten days at 1 point, ten at 2 and five at 3 give 45, the score of day 25.
  EXPECT_EQ(stored->RewardFaZhePoint(), 10 + 20 + 5 * 3);
  EXPECT_EQ(stored->BuildTotalLevel(), 8 + 9 * 5);
  EXPECT_FALSE(stored->IsPerfectPass());
}

TEST_F(GameManagerTest, RulesShapeANewRunOnlyAfterTheirVideo) {
  using enum RuleId;
  RunSetup().StartBuildId = kMutationLab.String();
  RunSetup().StartBuildPos = 4;
  RunSetup().YichanRoleId = kThiefRole.String();
  // The empty places among the chosen items must be passed over: one item reaches the warehouse,
  // and one stays on the forbidden list.
  RunSetup().StartInventorys = {nullptr, InventoryItem::GetNewPropItem("3")};
  RunSetup().ForbidInventorys = {InventoryItem::GetNewPropItem("4"), nullptr};
  CampManager& camp = StartNewRun({3, {kStartLevel, kStartWeaponLevel, kStartCoins, kStartFood}});

  EXPECT_EQ(camp.Coins().GetCurrentCoins(), 800);
  // No chosen rule concerns water, so it keeps the usual amount while food starts at 40.
  EXPECT_EQ(std::pair(camp.Warehouse().FoodNum(), camp.Warehouse().WaterNum()),
            std::pair(40, Global(kStartingWater)));
  EXPECT_EQ(camp.Warehouse().Num(ItemType::Prop, "3"), 1);
  EXPECT_EQ(camp.ForbidInventorys.size(), 1u);
  EXPECT_EQ(std::tuple(Founder()->Level(), Founder()->Weapon()->Level, Founder()->Attack()),
            std::tuple(5, 5, Global(kFounderAttack)));
  ASSERT_EQ(camp.Survivors().size(), 2u);
  // The heir joins as the second survivor at level 1, since the level rule lifts the founder
  // alone. The choice is then emptied, so one legacy serves one run.
  EXPECT_EQ(camp.Survivors()[1]->Level(), 1);
  EXPECT_EQ(RunSetup().YichanRoleId, "");
  const BuildPtr lab = camp.ShengHuaBuild();
  EXPECT_EQ(std::tuple(lab->level, lab->pos, lab->num, lab->durable),
            std::tuple(2, 4, 2, 2 * lab->buildData().DurableGrow));
  EXPECT_EQ(Game().DifficultValue(kSpecialNightChance), Tables().TbDifficult[3].Config118);

  GameManager::ResetGameData();
  Game().Destory();
  // The result is false because no run was stored. The first founding used up the video, so this
  // one opens no rules and starts with the usual coins.
  EXPECT_FALSE(Game().InitializeGameManager());
  EXPECT_THAT(Camp().OpenFaZheIds, testing::IsEmpty());
  EXPECT_EQ(Camp().Coins().GetCurrentCoins(), Global(kStartingCoins));
}

TEST_F(GameManagerTest, TheFirstNewsForetellsOneKindOfNight) {
  using enum ReportId;
  EXPECT_THAT(Camp().Reports,
              ElementsAre(ReportInst{kRunBegins}, ReportInst{kNewZombie, "1"}, ReportInst{kOrdinaryNight}));
  // The forecast replaces the ordinary one instead of adding to it, and the event of the coming
  // night must agree with it.
  StartNewRun({.rules = {RuleId::kAlwaysSpecialNights}});
  EXPECT_THAT(Camp().Reports,
              ElementsAre(ReportInst{kRunBegins}, ReportInst{kNewZombie, "1"}, ReportInst{kSpecialNight}));
  EXPECT_NE(Camp().ZombieEvent().type, ZombieEventTypeEnum::NO);
}

TEST_F(GameManagerTest, EveryTenDaysADayIsWorthARulePointMore) {
  // The step runs after the day was advanced. Days 2 to 10 add 1 point each, reaching 10; day 11
  // adds 2 for a total of 12, and day 20 ends at 30.
  for (int points = 1; Camp().Day() < 45; points += (Camp().Day() + 9) / 10) {
    ASSERT_EQ(Camp().RewardFaZhePoint(), points);
    Camp().DayState().AddDay();
  }
}

TEST_F(GameManagerTest, CoinsAreSpentWholeOrNotAtAll) {
  Camp().Coins().InitializeCoins(50);
  const EventCount changes(Game().OnCoinsChange);
  EXPECT_FALSE(Camp().Coins().UseCoins(51));
  EXPECT_TRUE(Camp().Coins().UseCoins(50));
  // The refused 51 coins leave no trace: the spending record holds 50 and the event was raised
  // once.
  EXPECT_EQ(std::tuple(Camp().Coins().GetCurrentCoins(), Stats().costJinBi, changes()), std::tuple(0, 50, 1));
  // The share is cut before it is added: 33% of 150 is 49.5, taken as 49.
  EXPECT_EQ((PropUseInst::Param{.Coin = 150, .Ratio = 33}).CoinGet(), 199);
  // A loss is cut toward zero as a gain is.
  EXPECT_EQ((PropUseInst::Param{.Coin = 7, .Ratio = -30}).CoinGet(), 5);
}

}  // namespace
}  // namespace velkaro
