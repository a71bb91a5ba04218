/*
 * Plays through the title screen: a new run, a stored run continued or abandoned, the records, and
 * the notices about damaged saves. Persistent data carries state from one BootToTitle() to the
 * next, so tests write a save or a flag, boot and look at what the title makes of it. A new run
 * goes through the difficulty dialog, a tip panel for newcomers, the run setup and the start
 * panel, whose Start button is what creates the stored run. Many checks depend on how far a zoom
 * or slide has come, so the lengths of the waits matter.
 */
#include <optional>
#include <set>

#include "app/event_center.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/rich_text.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "driver/prepared_runs.h"
#include "engine/io/files.h"
#include "engine/io/sha1.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "entry/start_game_panel.h"
#include "night/field/ground.h"
#include "support/game_test.h"
#include "support/sounds.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/morning/zi_mu_modal.h"

namespace velkaro {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class TitleTest : public GameTest {
 protected:
  // Leaves a run stored after its first night, with the title up again. The seed goes to the
  // second boot alone, so it steers what happens from the title on and not the night already
  // played.
  void BootWithStoredRun(uint64_t seed = 1) {
    BootToTitle();
    StartNewRun();
    PassNight();
    SaveAndLeaveRun();
    BootToTitle({.seed = seed});
  }
  // What comes next depends on the guide flag: SelRoleTipPanel for a newcomer, FaZheConfigModal
  // once the flag is set. The caller has to go on from the right one.
  void ChooseDifficulty(const std::string& id) {
    Tap("EnterPanel/Screen/NewGame");
    Tap("DifficultChooseModal/Content/List/" + id);
    Tap("DifficultChooseModal/Content/OkBtn");
  }
  void SetOut() {
    Tap("FaZheConfigModal/OkBtn");
    WaitForScene("Game");
    WaitFor("StartGamePanel/Start");
  }
  // The tip that is up, if any.
  std::string Notice() const { return Find("UiTip") && IsShown("UiTip") ? Text("UiTip") : ""; }
  Color Lettering(const std::string& sign) const {
    return At("EnterPanel/Screen/" + sign + "/Text").Get<Label>().GetColor();
  }
  std::string Record(int index) const {
    return At(fmt::format("EnterPanel/SmallScreen/Text{}Label", index)).Get<Label>().Text();
  }
  static bool IsMusic(AudioId track) {
    return Audio().Music().Clip() == AudioManager::GetClip(Tables().TbAudio.Get(track.String()));
  }
  // Compares addresses, which relies on Load() giving the same Picture for the same name.
  static bool StandsOn(int ground) {
    return Ground::Instance().Get<Sprite>().GetPicture() == &Picture::Load(fmt::format("FightBg/{}", ground));
  }
};

TEST_F(TitleTest, ANewcomerIsLedToTheFirstDay) {
  BootToTitle();
  EXPECT_TRUE(IsMusic(AudioId{"1"}));
  EXPECT_TRUE(IsShown("EnterPanel/GuideStart"));
  EXPECT_EQ(Lettering("NewGame"), Color::Rgb(0x2E1C14));
  EXPECT_FALSE(At("EnterPanel/Screen/ContinueGame").Get<Button>().IsInteractable());

  ChooseDifficulty("3");
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideStart));
  // The panel starts at half size. At 1.6 seconds it covers the canvas while the title is still
  // shown, and by 2.1 seconds the title is hidden.
  EXPECT_EQ(At("SelRoleTipPanel").Scale(), Vec2(0.5f));
  Wait(1.6f);
  EXPECT_EQ(At("SelRoleTipPanel").Get<Widget>().WorldRect(), Canvas().Get<Widget>().WorldRect());
  EXPECT_TRUE(IsShown("EnterPanel"));
  Wait(0.5f);
  EXPECT_FALSE(IsShown("EnterPanel"));

  Tap("SelRoleTipPanel/OkBtn");
  EXPECT_THAT(Text("FaZheConfigModal/Title"), HasSubstr("Last Rites"));
  SetOut();
  EXPECT_EQ(Text("StartGamePanel/Start"), "Make camp");
  // Going through the setup stores nothing yet: the run exists from the tap on Start.
  EXPECT_FALSE(GameManager::HasGameData());
  Tap("StartGamePanel/Start");
  EXPECT_TRUE(IsShown("GameTipPanel"));
  EXPECT_FALSE(IsShown("StartGamePanel"));
  EXPECT_TRUE(IsPlaying(AudioId{"29"}));
  EXPECT_TRUE(IsMusic(AudioId{"2"}));
  EXPECT_EQ(GameManager::NowSave()->difficultId, 3);
  EXPECT_TRUE(StandsOn(1));
}

TEST_F(TitleTest, AVeteranSkipsBothTips) {
  BootToTitle();
  PersistentData::SetBool(kDayGuideDoneKey, true);
  PersistentData::SetInt(kBattleGroundKey, 3);
  ChooseDifficulty("2");
  EXPECT_EQ(At("FaZheConfigModal").Scale(), Vec2(0.4f));
  Wait(2);
  SetOut();
  // Already behind the loading screen.
  EXPECT_TRUE(StandsOn(3));
  Tap("StartGamePanel/Start");
  EXPECT_TRUE(IsPlaying(AudioId{"295"}));
  WaitFor("ZiMuModal");
  EXPECT_TRUE(StandsOn(3));
}

TEST_F(TitleTest, TheDifficultyDialogDescribesTheChoiceAndClosingKeepsNone) {
  BootToTitle();
  Tap("EnterPanel/Screen/NewGame");
  EXPECT_THAT(Text("DifficultChooseModal/Content/Tip"), HasSubstr("70%"));
  Tap("DifficultChooseModal/Content/List/3");
  EXPECT_THAT(Text("DifficultChooseModal/Content/Tip"), HasSubstr("150%"));
  Tap("DifficultChooseModal/Content/Close");
  // Closing drops the tap on 3. The dialog then opens on its default again, so OkBtn alone gives
  // 1.
  EXPECT_EQ(RunSetup().DifficultId, 0);

  Tap("EnterPanel/Screen/NewGame");
  Tap("DifficultChooseModal/Content/OkBtn");
  EXPECT_EQ(RunSetup().DifficultId, 1);
}

TEST_F(TitleTest, BackingOutOfTheZoomAtAnyMomentLeavesTheTitleInWorkingOrder) {
  BootToTitle();
  for (const bool isVeteran : {false, true}) {
    PersistentData::SetBool(kDayGuideDoneKey, isVeteran);
    const std::string screen = isVeteran ? "FaZheConfigModal" : "SelRoleTipPanel";
    // Set against the newcomer's zoom, these fall at its start, before the 1.6 seconds at which
    // the panel fills the canvas, and after the 2.1 by which the title is hidden.
    for (const float seconds : {0.1f, 1.3f, 2.5f}) {
      ChooseDifficulty("2");
      // The zoom has to start afresh each time, at 0.5 for the tip panel and 0.4 for the setup. A
      // full-size screen left over from the round before would fail here.
      EXPECT_LE(At(screen).Scale().x, 0.5f);
      Wait(seconds);
      Key("escape");
      Tap(screen + "/Back");
      Wait(2);
      EXPECT_FALSE(IsShown(screen));
      EXPECT_TRUE(IsShown("EnterPanel"));
    }
  }
}

TEST_F(TitleTest, EscapeTheMaskAndDoubleTapsStrandNobody) {
  BootToTitle();
  // Looks the position up once and taps it twice, so the second tap lands on whatever the first
  // has brought there. The control itself may be gone by then.
  const auto doubleTap = [&](std::string_view path) {
    const Vec2 point = At(path).Position();
    TapAt(point);
    TapAt(point);
  };
  Tap("EnterPanel/Screen/NewGame");
  Key("escape");
  EXPECT_FALSE(velkaro::Canvas().HasModal());
  Tap("EnterPanel/Screen/NewGame");
  TapAt({20, 500});
  EXPECT_FALSE(velkaro::Canvas().HasModal());

  doubleTap("EnterPanel/Screen/NewGame");
  doubleTap("DifficultChooseModal/Content/OkBtn");
  Wait(2);
  doubleTap("SelRoleTipPanel/OkBtn");
  doubleTap("FaZheConfigModal/OkBtn");
  WaitFor("StartGamePanel/Start");
  Key("escape");
  doubleTap("StartGamePanel/Start");
  EXPECT_TRUE(IsShown("GameTipPanel"));
}

TEST_F(TitleTest, ContinueLeadsToTheStoredRunsMorning) {
  BootWithStoredRun();
  const int day = GameManager::NowSave()->Day();
  EXPECT_EQ(Lettering("ContinueGame"), Color::Rgb(0x2E1C14));
  EXPECT_EQ(Lettering("NewGame"), Color::Rgb(0x000000));
  Tap("EnterPanel/Screen/ContinueGame");
  EXPECT_THAT(Text("Dialog/Content/Text"), HasSubstr(fmt::format("Day {} · Hard Times", day)));
  EXPECT_EQ(LiveCamp(), nullptr);
  Tap("Dialog/Content/OkBtn");
  WaitForScene("Game");

  EXPECT_FALSE(IsShown("StartGamePanel/Start"));
  WaitFor("StartGamePanel/Start", 1.1f);
  EXPECT_FALSE(IsShown("StartGamePanel/LoadBg"));
  EXPECT_EQ(Text("StartGamePanel/Start"), "Back to camp");
  // The spot is kept for a second tap that comes when the first has already set the start going. A
  // single ZiMuModal in the end shows that the start ran once.
  const Vec2 start = At("StartGamePanel/Start").Position();
  TapAt(start);
  TapAt(start);
  WaitFor("ZiMuModal");
  EXPECT_EQ(Canvas().AllInChildren<ZiMuModal>().size(), 1);
  EXPECT_EQ(Camp().Day(), day);
  EXPECT_FALSE(Camp().IsNight());
}

TEST_F(TitleTest, AbandoningScoresTheRunAndTheTitleAnnouncesThePointsOnce) {
  BootWithStoredRun();
  const int points = GameManager::NowSave()->RewardFaZhePoint();
  ASSERT_GT(points, 0);
  EXPECT_FALSE(IsShown("EnterPanel/FaZheTip"));
  Tap("EnterPanel/Screen/NewGame");
  Tap("Dialog/Content/CancelBtn");
  EXPECT_TRUE(GameManager::HasGameData());

  Tap("EnterPanel/Screen/NewGame");
  Tap("Dialog/Content/DestroyBtn");
  Wait(15);
  Tap("FailEndModal/OkBtn");
  WaitForScene("Load");
  WaitForScene("Enter");
  EXPECT_FALSE(GameManager::HasGameData());
  EXPECT_EQ(Text("EnterPanel/FaZheAdd"), fmt::format("+{}", points));
  Wait(1);
  // After one second the label is at its outer position; another 3.1 seconds later it must lie
  // exactly 200 to the left of that.
  const float out = At("EnterPanel/FaZheAdd").AnchoredPosition().x;
  Wait(3.1f);
  EXPECT_EQ(At("EnterPanel/FaZheAdd").AnchoredPosition().x, out - 200);
  EXPECT_TRUE(IsShown("EnterPanel/FaZheTip"));

  BootToTitle();
  EXPECT_FALSE(IsShown("EnterPanel/FaZheAdd"));
  EXPECT_EQ(Text("EnterPanel/FaZheBtn/Value"), fmt::format("{} pts", points));
  Tap("EnterPanel/FaZheBtn");
  Stats().faZhePoint = 99;
  Events().FaZhePointChange.Raise();
  EXPECT_EQ(Text("EnterPanel/FaZheBtn/Value"), "99 pts");
  EXPECT_FALSE(IsShown("EnterPanel/FaZheTip"));
}

TEST_F(TitleTest, AbandoningMovesTheNextCampToOtherGround) {
  std::set<int> grounds;
  // Each round puts the ground back to 3, so 3 is what the new draw has to avoid. The twelve seeds
  // are enough to bring up the three others, and a std::set holds them in ascending order, as
  // ElementsAre needs.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    BootWithStoredRun(seed);
    PersistentData::SetInt(kBattleGroundKey, 3);
    Tap("EnterPanel/Screen/NewGame");
    Tap("Dialog/Content/DestroyBtn");
    grounds.insert(PersistentData::GetInt(kBattleGroundKey));
  }
  EXPECT_THAT(grounds, ElementsAre(1, 2, 4));
}

// A game closed during its ending keeps the run that reached it; abandoning that run books the win with the
// score, and only once.
TEST_F(TitleTest, AbandoningARunThatReachedItsEndingBooksTheWin) {
  // A state in which the stored run is given up. The last two fields tell which win must be
  // booked; with neither set, the run counts as lost.
  struct Case {
    std::optional<BuildId> research;
    bool deathUnderTheRule;
    bool rescued;
    bool cured;
  };
  // A death told under the rule that allows none loses the run before its ending, as continuing would.
  for (const Case& run : {Case{std::nullopt, false, false, false}, Case{kRadioStation, false, true, false},
                          Case{kInfirmary, false, false, true}, Case{kRadioStation, true, false, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", run.research ? run.research->Key() : "none", run.deathUnderTheRule));
    BootToTitle();
    StartNewRun();
    PassNight();
    if (run.research) Erect(*run.research, 5)->extFunData.processVal = ExtFunData::kComplete;
    // The rule and the death go into the live camp before it is saved, so the stored run carries
    // both. They outweigh the finished radio station, which by itself would have meant a rescue.
    if (run.deathUnderTheRule) {
      Camp().OpenFaZheIds.push_back(static_cast<int>(RuleId::kNoDeaths));
      Camp().AddReport(ReportId::kSurvivorDied, Camp().Survivors().front()->Id());
    }
    SaveAndLeaveRun();
    BootToTitle();
    // Counted anew in each round, because the records grow from case to case. The rescue round,
    // for example, must add 1 score, 1 rescue and 0 cures.
    const size_t scores = Stats().lbScores.size();
    const size_t rescues = Stats().lbJiuYuans.size();
    const size_t cures = Stats().lbKangTis.size();
    Tap("EnterPanel/Screen/NewGame");
    Tap("Dialog/Content/DestroyBtn");
    const bool won = run.rescued || run.cured;
    EXPECT_EQ(IsShown("FailEndModal/BgSuccess"), won);
    // Given up, won or lost, it is booked as its score opens.
    EXPECT_FALSE(GameManager::HasGameData());
    EXPECT_EQ(Stats().lbScores.size(), scores + 1);
    Wait(15);
    Tap("FailEndModal/OkBtn");
    WaitForScene("Enter");
    EXPECT_FALSE(GameManager::HasGameData());
    // Checked a second time with the title back, since closing the score must not book the run
    // again.
    EXPECT_EQ(Stats().lbScores.size(), scores + 1);
    EXPECT_EQ(Stats().lbJiuYuans.size(), rescues + (run.rescued ? 1 : 0));
    EXPECT_EQ(Stats().lbKangTis.size(), cures + (run.cured ? 1 : 0));
  }
  EXPECT_TRUE(Stats().IsPassed());
  EXPECT_TRUE(Stats().IsPassedPerfect());
}

TEST_F(TitleTest, AnUnreadableRunCountsAsNoneAndANewOneReplacesIt) {
  PersistentData::SetString(kSavedRunKey, R"({"difficultId": )");
  PersistentData::Save();
  BootToTitle();
  EXPECT_FALSE(At("EnterPanel/Screen/ContinueGame").Get<Button>().IsInteractable());
  // Told once, however often the title asks.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be read")));
  // The name holds the first 8 hex digits of the text's SHA-1, so the same damaged text leads to
  // the same file name at each start.
  const std::string kept =
      fmt::format("game_data4.unreadable-{}.json", Sha1Hex(R"({"difficultId": )").substr(0, 8));
  EXPECT_EQ(Notice(), fmt::format("Your save could not be read. It has been kept aside as {}.", kept));
  EXPECT_EQ(ReadFile(DataFolder() / kept), R"({"difficultId": )");
  // The title took this when it showed the notice, so nothing is left to tell.
  EXPECT_EQ(GameManager::TakeUnreadableSave(), std::nullopt);
  ChooseDifficulty("2");
  Tap("SelRoleTipPanel/OkBtn");
  SetOut();
  Tap("StartGamePanel/Start");
  EXPECT_TRUE(GameManager::HasGameData());
}

// A damaged record is told as a damaged run is, and after it when both are.
TEST_F(TitleTest, AnUnreadableRecordIsToldAndKeptAside) {
  const std::string damaged = R"({"maxDay": )";
  const std::string kept = fmt::format("stat_data.unreadable-{}.json", Sha1Hex(damaged).substr(0, 8));
  PersistentData::SetString(kLifetimeRecordKey, damaged);
  PersistentData::Save();
  BootToTitle();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lifetime record is unreadable")));
  EXPECT_EQ(Notice(), fmt::format("Your records could not be read. They have been kept aside as {}.", kept));
  EXPECT_EQ(ReadFile(DataFolder() / kept), damaged);
  EXPECT_EQ(StatData::TakeUnreadableRecord(), std::nullopt);

  // Now both are damaged. The notices take turns: the run's comes first, and 7 seconds later the
  // record's has taken its place.
  PersistentData::SetString(kSavedRunKey, R"({"difficultId": )");
  PersistentData::SetString(kLifetimeRecordKey, damaged);
  PersistentData::Save();
  BootToTitle();
  TakeErrors();
  EXPECT_THAT(Notice(), StartsWith("Your save could not be read."));
  Wait(7);
  EXPECT_EQ(Notice(), fmt::format("Your records could not be read. They have been kept aside as {}.", kept));
}

// The second notice waits for its turn on the title: one that the player leaves the title before is told the
// next time it is up, and each is told once.
TEST_F(TitleTest, ANoticeThatTheTitleWasLeftBeforeIsToldWhenItIsNextUp) {
  const std::string damaged = R"({"maxDay": )";
  const std::string kept = fmt::format("stat_data.unreadable-{}.json", Sha1Hex(damaged).substr(0, 8));
  PersistentData::SetBool(kDayGuideDoneKey, true);
  PersistentData::SetString(kSavedRunKey, R"({"difficultId": )");
  PersistentData::SetString(kLifetimeRecordKey, damaged);
  PersistentData::Save();
  BootToTitle();
  TakeErrors();
  EXPECT_THAT(Notice(), StartsWith("Your save could not be read."));
  // Leaves the title while the first notice is up, so the second has had no turn. The test then
  // plays on into the day and exits to the title from there.
  ChooseDifficulty("2");
  Wait(2);
  SetOut();
  Tap("StartGamePanel/Start");
  WaitFor("ZiMuModal/EnterBtn");
  Wait(2);
  Tap("ZiMuModal/EnterBtn");
  WaitFor("ZiMuFenPeiModal/Content/OkBtn");
  Wait(1);
  Tap("ZiMuFenPeiModal/Content/OkBtn");
  WaitUntil([] { return !velkaro::Canvas().HasModal(); }, 30, "the day");
  Tap("DayPanel/ExitBtn");
  Tap("ExitMobileModal/Content/ExitBtn");
  Tap("Dialog2/Content/OkBtn");
  WaitForScene("Enter");
  Wait(1);
  EXPECT_EQ(Notice(), fmt::format("Your records could not be read. They have been kept aside as {}.", kept));

  // Taken as it was told.
  EXPECT_EQ(StatData::TakeUnreadableRecord(), std::nullopt);
}

// A disk that refuses the copy does not hide the loss, nor a copy that an earlier start has kept.
TEST_F(TitleTest, AnUnreadableRunIsToldWhetherOrNotItsCopyCanBeWrittenNow) {
  const std::string damaged = R"({"difficultId": )";
  const std::string kept = fmt::format("game_data4.unreadable-{}.json", Sha1Hex(damaged).substr(0, 8));
  const auto refuseCopies = [&] {
    // A directory with something in it stands where the copy's .new file would go. It can neither
    // be opened for writing nor be cleared by a plain remove, so the copy fails.
    std::filesystem::create_directories(DataFolder() / (kept + ".new") / "in-the-way");
  };
  PersistentData::SetString(kSavedRunKey, damaged);
  PersistentData::Save();
  refuseCopies();
  BootToTitle();
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / kept));
  EXPECT_EQ(Notice(), "Your save could not be read, and no copy of it could be kept.");

  // A start with the way clear makes the copy, and then the way is blocked again. The third start
  // cannot write, but the hash leads it to the same name, and the copy already there is the one it
  // reports.
  std::filesystem::remove_all(DataFolder() / (kept + ".new"));
  BootToTitle();
  refuseCopies();
  BootToTitle();
  EXPECT_EQ(Notice(), fmt::format("Your save could not be read. It has been kept aside as {}.", kept));
  EXPECT_EQ(ReadFile(DataFolder() / kept), damaged);
  TakeErrors();
}

// A run taken up again from the copy before the damaged file has lost nothing worth a word.
TEST_F(TitleTest, ADamagedFileIsNamedOnlyWhenTheTitleHasNoRunLeft) {
  BootWithStoredRun();
  const std::filesystem::path file = DataFolder() / "preferences.json";
  std::string damaged = ReadFile(file);
  // Flipping the lowest bit of the middle byte keeps the length, so the damage shows in the
  // content alone.
  damaged[damaged.size() / 2] ^= 1;
  WriteFileAtomically(file, damaged);
  BootToTitle();
  EXPECT_TRUE(GameManager::HasGameData());
  EXPECT_EQ(Notice(), "");
  EXPECT_EQ(ReadFile(DataFolder() / "preferences.unreadable-1.json"), damaged);

  // Without the previous copy there is nothing to fall back on, and the run is lost. The first
  // damaged file is still kept, so this one gets the next number, 2.
  std::filesystem::remove(DataFolder() / "preferences.previous.json");
  WriteFileAtomically(file, damaged);
  BootToTitle();
  EXPECT_FALSE(GameManager::HasGameData());
  EXPECT_EQ(Notice(),
            "Your save could not be read. It has been kept aside as preferences.unreadable-2.json.");
}

TEST_F(TitleTest, RecordsAreColouredAndShareALineOnlyWhereThereIsRoom) {
  BootToTitle();
  // Pass(38, false) gives a rescue on day 38 and no cure, hence "Not yet"; FinishRun() brings the
  // score of 1234. The title is booted again to show them.
  Stats().Pass(38, false);
  Stats().FinishRun(38, 1234, 2, 0);
  BootToTitle();
  EXPECT_EQ(Record(0), WithNonBreakingSpaces("Best score\n" + WrapColor("1234", "#18E113")));
  EXPECT_EQ(Record(2), WithNonBreakingSpaces("Best rescue\n" + WrapColor("Day 38", "#18E113")));
  EXPECT_EQ(Record(3), WithNonBreakingSpaces("Best cure\n" + WrapColor("Not yet", "#CB3535")));
  // Copied before the next boot replaces the screen. On the wide screen the value moves up beside
  // "score:", and the inset must shrink, though not below 60.
  const float narrowInset = At("EnterPanel/SmallScreen").Get<Widget>().Padding().left;

  BootToTitle({.size = {2400, 1080}});
  EXPECT_THAT(Record(0), HasSubstr("score:"));
  EXPECT_THAT(At("EnterPanel/SmallScreen").Get<Widget>().Padding().left,
              AllOf(testing::Ge(60), testing::Lt(narrowInset)));
}

TEST_F(TitleTest, TheStartPanelAddsASceneBehindItsBar) {
  BootToTitle();
  ChooseDifficulty("1");
  Tap("SelRoleTipPanel/OkBtn");
  SetOut();
  Object& panel = At("StartGamePanel");
  const auto& bar = panel.Get<Image>("LoadBg/Value");
  // Counted before the load, to see that the scene's objects arrive at once, while the bar is
  // still at 0. The panel and the bar are read again afterwards, so the scene must be added beside
  // them and not take their place.
  const auto objects = Scene().Root().ChildCount();
  panel.Get<StartGamePanel>().LoadScene("Enter");
  EXPECT_GT(Scene().Root().ChildCount(), objects);
  EXPECT_EQ(bar.Fill(), 0);
  Wait(1.1f);
  EXPECT_EQ(bar.Fill(), 1);
}

TEST_F(TitleTest, TheStartPanelRotatesItsTipsAndDoesWithoutAny) {
  BootWithStoredRun();
  const auto enter = [&] {
    Tap("EnterPanel/Screen/ContinueGame");
    Tap("Dialog/Content/OkBtn");
    WaitForScene("Game");
    Wait(2);
  };
  const auto tip = [&] { return At("StartGamePanel/Tips/Val").Get<Label>().Text(); };
  enter();
  const std::string first = tip();
  EXPECT_TRUE(IsShown("StartGamePanel/Tips/Val"));
  WaitUntil([&] { return tip() != first; }, 10);

  BootToTitle();
  for (const cfg::Language& row : Tables().TbLanguage.DataList()) {
    // The panel draws its tips from the rows of this module. Clearing the cell in each of them
    // leaves it none, and its label must then stay empty.
    if (row.Module == "5") TablesUtil::SetCell("TbLanguage", row.Id, "Module", "");
  }
  enter();
  EXPECT_EQ(tip(), "");
}

}  // namespace
}  // namespace velkaro
