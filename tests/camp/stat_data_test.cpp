/*
 * Checks the lifetime record, which outlasts single runs: unlocks, leaderboards, counters and rule
 * points. A test stores JSON text or plays through Stats(), then restarts or reads the stored text
 * back to see what was kept. Stats(), the persistent data and the data folder are shared by the
 * steps of a test, so their order matters. A record that cannot be read is copied to a file of its
 * own, and an empty one takes its place.
 */
#include "camp/lifetime/stat_data.h"

#include <limits>

#include "app/persistent_data.h"
#include "camp/items/inventory_item.h"
#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/json_archive.h"
#include "rules/run_rules.h"
#include "support/damaged_json.h"
#include "support/fresh_test.h"
#include "support/newer_fields.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using enum TuJianItemType;

class StatDataTest : public FreshTest {
 protected:
  // Loaded ahead of the test body, because rows are checked against the tables. Tests that play on
  // after a Restart load them again.
  StatDataTest() { TablesUtil::Load(); }

  // Puts raw text where the record is kept and reads it as a start would, so that text which no
  // save would write can be tried.
  static void Load(std::string_view text) {
    PersistentData::SetString(kLifetimeRecordKey, text);
    StatData::Initialize();
  }

  // Fills lists, boards, unlocks and counters, so that tests of the format meet rows of each sort.
  // The text is taken from storage and not from Stats(), so it is what the last save wrote.
  static std::string VeteransRecord() {
    StatData& stats = Stats();
    stats.unlockFaZheIds = stats.lastOpenFaZheIds = {3, 11, 22};
    stats.UsedGiftCodes = {"WELCOME"};
    stats.SkipAdCount = 4;
    // More than 32 bits hold, so a narrower counter anywhere on the way would show.
    stats.killZombieCounter = 5'000'000'000;
    stats.UnlockZombie("7");
    stats.UnlockItem(*InventoryItem::GetNewPropItem("4"));
    for (const int day : {31, 44}) {
      stats.Pass(day, day > 40);
      stats.FinishRun(day, day * 100, 2, day);
    }
    stats.ChangeData(6);
    return PersistentData::GetString(kLifetimeRecordKey);
  }

  static std::vector<std::string> CopiesSetAside() {
    std::vector<std::string> texts;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder())) {
      if (file.path().filename().string().starts_with("stat_data.")) texts.push_back(ReadFile(file));
    }
    return texts;
  }
};

// The column of values in board order, which lets a test check ranking and length at once.
std::vector<int> Values(const Leaderboard& board) {
  std::vector<int> values;
  for (const LeaderboardData& row : board) values.push_back(row.value);
  return values;
}

TEST_F(StatDataTest, SurvivesARestartWithItsKeysInOrder) {
  const std::string text = VeteransRecord();
  // The order of the keys is part of what is compared. _maxDay is 6, from the run in progress,
  // since runs finished on days 31 and 44 do not raise it; the two counters at the end are 31 + 44
  // = 75.
  EXPECT_THAT(text, testing::StartsWith(R"({"_maxDay":6,"_unlockItems":[{"Type":0,"ID":"7","IsNew":true},)"));
  EXPECT_THAT(text, testing::EndsWith(R"("farmerCounter":0,"dayCounter":75,"fazhePointCounter":75})"));
  EXPECT_EQ(Json::Parse(text).AsObject().size(), 37u);
  Restart();
  EXPECT_EQ(ToJson(Stats()), text);
}

// A record stored by a newer version keeps, through play and saves here, what this one does not know of
// it: at its top, in each unlock and in each board row, a row that moves on its board included.
TEST_F(StatDataTest, FieldsOfANewerVersionInEveryRecordAreWrittenBackAsTheyCame) {
  Json record = Json::Parse(VeteransRecord());
  AddNewerFields(record);
  PersistentData::SetString(kLifetimeRecordKey, record.Dump());
  PersistentData::Save();
  Restart();
  TablesUtil::Load();

  Stats().ClearNew(Zombie, "7");
  // A quicker ending takes first place and pushes the stored row from index 0 to 1. The field it
  // carried still names its old place, which shows below that the row took its unknown fields
  // along.
  Stats().Pass(20, false);
  Stats().AddUnlockItem(Supplier, "1");
  Restart();
  const Json stored = Json::Parse(PersistentData::GetString(kLifetimeRecordKey));
  EXPECT_THAT(NewerFieldsIn(stored), testing::UnorderedElementsAreArray(NewerFieldsIn(record)));
  EXPECT_THAT(Values(Stats().lbJiuYuans), ElementsAre(20, 31));
  EXPECT_EQ(stored.At("lbJiuYuans").AsArray().at(1).At("fromANewerVersion").At("at").AsString(),
            "/lbJiuYuans/0");
  EXPECT_FALSE(Stats().IsNew(Zombie, "7"));
  EXPECT_TRUE(Stats().IsNew(Supplier, "1"));
}

// Days 2, 3 and 6 of one run overwrite a single unfinished row, so the board reads 6, 5 and not 6,
// 5, 3, 2. Finishing on day 7 turns that same row into the final one.
TEST_F(StatDataTest, TheRunInProgressHoldsOneRowUntilItEnds) {
  Stats().FinishRun(5, 300, 1, 5);
  for (const int day : {2, 3, 6}) Stats().ChangeData(day);
  EXPECT_THAT(Values(Stats().lbDays), ElementsAre(6, 5));
  EXPECT_FALSE(Stats().lbDays[0].isFinish);

  Stats().FinishRun(7, 200, 2, 7);
  EXPECT_THAT(Values(Stats().lbDays), ElementsAre(7, 5));
  EXPECT_EQ(Stats().lbDays[0].time, Clock().UnixSeconds());
  EXPECT_EQ(Stats().MaxScore(), 300);
  EXPECT_EQ(Stats().lbScores[1].difficultId, 2);
  // The total adds up over runs, 5 + 7 = 12, while the other figure is the last run's gain alone.
  EXPECT_EQ(Stats().faZhePoint, 12);
  EXPECT_EQ(Stats().addFaZhePoint, 7);
}

// Past the largest that the record may hold, the whole record, unlocks and all, would be set aside at the
// next start. A run stored on the last day that a save keeps is worth more points than an int holds.
TEST_F(StatDataTest, RulePointsStopAtTheLargestARecordKeeps) {
  const std::string veteran = VeteransRecord();
  // The first pair passes the limit by 4 through the sum, the second through a single gain. Hence
  // both the total and the gain have to be held at the limit, and the sum must not overflow before
  // it is.
  for (const auto& [held, gained] :
       {std::pair{kLargestStoredAmount - 3, 7}, {0, std::numeric_limits<int>::max()}}) {
    Stats().faZhePoint = held;
    Stats().FinishRun(7, 200, 1, gained);
    Restart();
    TablesUtil::Load();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << gained;
    EXPECT_EQ(Stats().faZhePoint, kLargestStoredAmount) << gained;
    EXPECT_LE(Stats().addFaZhePoint, kLargestStoredAmount) << gained;
    // The same number of unlocks as before shows that the record was read back and not replaced by
    // an empty one.
    EXPECT_EQ(Stats().UnlockItems().size(), Json::Parse(veteran)["_unlockItems"].AsArray().size()) << gained;
  }
}

// Seven endings compete for five places: 25, 25, 28, 30 and 40 stay, 50 and 60 drop out. The clock
// moves between them so that the two endings on day 25 can be told apart by their time.
TEST_F(StatDataTest, EndingsKeepTheFiveQuickestAndTiesGoToTheEarlier) {
  for (const int day : {25, 30, 25, 50, 40, 60, 28}) {
    Clock().Advance(60);
    Stats().Pass(day, false);
  }
  EXPECT_THAT(Values(Stats().lbJiuYuans), ElementsAre(25, 25, 28, 30, 40));
  EXPECT_LT(Stats().lbJiuYuans[0].time, Stats().lbJiuYuans[1].time);
  EXPECT_FALSE(Stats().IsPassedPerfect());
  // A perfect ending goes to a board of its own, so 70 does not compete with the 25 of the
  // ordinary one.
  Stats().Pass(70, true);
  EXPECT_EQ(Stats().PassMinDay(), 25);
  EXPECT_EQ(Stats().PassPerfectMinDay(), 70);
  EXPECT_THAT(Values(Stats().lbKangTis), ElementsAre(70));
}

// Four items are offered, and just one leaves an entry, of type Supplier.
TEST_F(StatDataTest, AHandbookEntryIsNewOnlyOnce) {
  for (const ItemPtr& item : {InventoryItem::GenFoodItem(), InventoryItem::GetNewWeaponItem("1"),
                              InventoryItem::GetNewCaiLiaoItem("1"), InventoryItem::GenJinbiItem()}) {
    Stats().UnlockItem(*item);
  }
  EXPECT_EQ(Stats().UnlockItems().size(), 1u);
  EXPECT_TRUE(Stats().IsNew(Supplier, "1"));
  EXPECT_FALSE(Stats().HasNew(Prop));

  // Once the mark is cleared, meeting the item again must not bring it back, nor may a restart.
  Stats().ClearNew(Supplier, "1");
  Stats().AddUnlockItem(Supplier, "1");
  Restart();
  EXPECT_EQ(Stats().UnlockCount(Supplier), 1);
  EXPECT_FALSE(Stats().HasNew());
}

TEST_F(StatDataTest, AnUnreadableRecordIsSetAsideBeforeANewOneReplacesIt) {
  // Four ways to be unreadable: cut off, not an object, a list that is a number, and a number that
  // is well formed but larger than the record may hold.
  const std::vector<std::string> texts{R"({"_maxDay":9,)", "[]", R"({"_maxDay":9,"lbDays":7})",
                                       R"({"_maxDay":9,"dayCounter":9223372036854775807})"};
  for (const std::string& text : texts) {
    Load(text);
    // The day of 9 could be read in three of the texts, yet nothing of a refused record is used.
    EXPECT_EQ(Stats().MaxDay(), 0);
    EXPECT_EQ(TakeErrors().size(), 1u) << text;
    // Overwrites the stored text, so the copy must have been made by now. All four copies are
    // expected at the end, so a later one may not replace an earlier one.
    Stats().Save();
  }
  EXPECT_THAT(CopiesSetAside(), testing::UnorderedElementsAreArray(texts));
}

// Rows that name what this version lacks, a newer version's zombie, rule or difficulty, take no part in play
// here and are stored again after the rest, through saves and restarts, so nothing of them is lost.
TEST_F(StatDataTest, RowsThatNameWhatThisVersionLacksStayOutOfPlayAndAreKept) {
  // Zombie 99, rule 99 and difficulty 77 are the unknown ones. The score of 8 names no difficulty
  // and is accepted all the same.
  Load(R"({"_maxDay":9,"_unlockItems":[{"Type":0,"ID":"99","IsNew":true},{"Type":0,"ID":"7"}],)"
       R"("unlockFaZheIds":[99,3],"lastOpenFaZheIds":[99,3],)"
       R"("lbScores":[{"value":8000,"difficultId":77,"isFinish":true},{"value":8,"isFinish":true}]})");
  const auto expectOutOfPlay = [] {
    EXPECT_EQ(Stats().UnlockCount(Zombie), 1);
    // The unknown zombie is still marked new in the record, but must not light a mark that the
    // player could never clear.
    EXPECT_FALSE(Stats().HasNew());
    EXPECT_THAT(Stats().unlockFaZheIds, ElementsAre(3));
    EXPECT_EQ(Stats().lbScores.at(0).difficultId, 1);
  };
  EXPECT_EQ(Stats().MaxDay(), 9);
  EXPECT_THAT(Stats().lastOpenFaZheIds, ElementsAre(3));
  EXPECT_THAT(Values(Stats().lbScores), ElementsAre(8));
  // Replaces the known ids alone; the held 99 is kept apart and is stored behind the new 11.
  Stats().lastOpenFaZheIds = {11};
  Stats().FinishRun(12, 900, 1, 14);
  expectOutOfPlay();
  Restart();
  TablesUtil::Load();
  expectOutOfPlay();
  Stats().UnlockZombie("2");

  const Json stored = Json::Parse(PersistentData::GetString(kLifetimeRecordKey));
  std::vector<std::string> unlocks;
  for (const Json& entry : stored.At("_unlockItems").AsArray()) unlocks.push_back(entry.At("ID").AsString());
  EXPECT_THAT(unlocks, ElementsAre("7", "2", "99"));
  EXPECT_EQ(stored.At("unlockFaZheIds").Dump(), "[3,99]");
  EXPECT_EQ(stored.At("lastOpenFaZheIds").Dump(), "[11,99]");
  std::vector<int> scores;
  for (const Json& row : stored.At("lbScores").AsArray()) scores.push_back(row.At("value").AsInt());
  // Boards are put back in order of value, so the held 8000 is stored first, although play here
  // sees 900 as the best.
  EXPECT_THAT(scores, ElementsAre(8000, 900, 8));
  EXPECT_THAT(CopiesSetAside(), testing::IsEmpty());
}

// A run booked here is newer than every row that a newer version stored, so a tie goes after them all.
TEST_F(StatDataTest, AScoreThatTiesAHeldRowGoesAfterIt) {
  Load(R"({"lbScores":[{"value":900,"difficultId":77,"isFinish":true},)"
       R"({"value":500,"difficultId":1,"isFinish":true}]})");
  // The 900 meets a held row and the 500 a known one. Both must land behind their equals, which
  // gives 77, 2, 1, 3 by difficulty.
  Stats().FinishRun(12, 900, 2, 14);
  Stats().FinishRun(13, 500, 3, 14);
  const Json stored = Json::Parse(PersistentData::GetString(kLifetimeRecordKey));
  std::vector<int> difficulties;
  for (const Json& row : stored.At("lbScores").AsArray())
    difficulties.push_back(row.At("difficultId").AsInt());
  EXPECT_THAT(difficulties, ElementsAre(77, 2, 1, 3));
}

TEST_F(StatDataTest, ADamagedRecordLoadsOrIsRefusedAndPlayGoesOn) {
  const std::string sound = VeteransRecord();
  // A fixed seed makes the trials repeat, and the trace shows the text that failed.
  RandomStream random(7);
  const int trials = SoakSize(60, 10'000);
  int refused = 0;
  for (int trial = 0; trial < trials; ++trial) {
    const std::string damaged = DamageJson(sound, random);
    SCOPED_TRACE(damaged);
    Load(damaged);
    refused += static_cast<int>(TakeErrors().size());

    // The result does not matter; the call has to cope with whatever ids the damaged record let
    // through.
    GameUtils::FaZheFactor(1, Stats().lastOpenFaZheIds);
    Stats().FinishRun(12, 900, 1, 14);
    const std::string saved = ToJson(Stats());
    // Reads back what the finished run has just saved. Whatever a load accepts must also be
    // storable and load again unchanged.
    StatData::Initialize();
    ASSERT_EQ(ToJson(Stats()), saved);
  }
  RecordProperty("refused", refused);
  // Both outcomes have to occur. If all were refused or none, the damage would be too coarse or
  // too slight to test anything.
  EXPECT_GT(refused, 0);
  EXPECT_LT(refused, trials);
}

}  // namespace
}  // namespace velkaro
