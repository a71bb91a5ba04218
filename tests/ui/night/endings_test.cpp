/*
 * Plays the two endings of a won game from the finished research to the score, and checks that
 * impatient taps open no scene or window twice. Complete marks a research as done, and then either
 * the night's news or a direct check by day starts the ending. WaitToTap leads through the scenes
 * by their OK buttons, and PlayEpilogue takes over once GamePassModal is open and follows the
 * recap and the win to the title. Along the way the saved statistics are counted, since a win must
 * be booked once however the player taps.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "app/persistent_data.h"
#include "app/time_scale.h"
#include "camp/lifetime/stat_data.h"
#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/scroll_view.h"
#include "support/drawn_parts.h"
#include "support/field_test.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/endings/game_completion_normal_modal.h"
#include "ui/night/endings/game_completion_perfect_modal.h"
#include "ui/night/endings/game_pass_modal.h"
#include "ui/night/morning/zi_mu_fen_pei_modal.h"
#include "ui/night/morning/zi_mu_modal.h"
#include "ui/night/results/fail_end_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kNormal = "GameCompletionNormalModal/";
constexpr std::string_view kPerfect = "GameCompletionPerfectModal/";
// The button sits at the end of the scrolling recap, so it takes far longer to appear than the
// others.
constexpr std::string_view kRecapOk = "GamePassModal/Scene2/List/Viewport/Content/End/Content/OkBtn";
constexpr std::string_view kWinOk = "GamePassModal/Scene3/OkBtn";
constexpr Vec2 kWall{100, 1000};

class EndingTest : public FieldTest {
 protected:
  // Runs anew for each test, as each one gets its own fixture, so the day guide counts as done
  // before any scene is entered.
  EndingTest() { PersistentData::SetBool(kDayGuideDoneKey, true); }

  // The research is done, and the camp will learn it from the morning news.
  static void Complete(BuildId kind) {
    BuildPtr building = Camp().FindBuild(kind);
    // A building that already stands is kept, so this works with a fresh camp as well as with one
    // that has the building.
    if (!building) building = Erect(kind, 5);
    // This only sets the value. Nothing starts until the camp checks for completion or the news is
    // confirmed.
    building->extFunData.processVal = ExtFunData::kComplete;
  }
  // Needs a camp that has been entered and a research already marked as done, because the news is
  // what makes the camp notice it.
  void ConfirmTheNews() {
    Camp().DayState().SetDayState(CampDayStateEnum::Night);
    velkaro::Canvas().ShowModal<ZiMuModal>();
    Frames(3);
    TapAt(kWall);
    Tap("ZiMuModal/EnterBtn");
    Wait(1.5f);
  }
  // Twice, as an impatient player does while the scene fades out.
  void TapTwice(std::string_view path) {
    // The place is read before the first tap, which may take the button away. The second tap then
    // goes to the bare point and hits whatever is there by now.
    const Vec2 point = At(path).Position();
    Tap(path);
    Frames(3);
    TapAt(point);
  }
  void WaitToTap(std::string_view path, float timeout = 120) {
    // A window that has just been created still stands as its template has it, and its button
    // could pass for shown before the fades begin.
    Frames(2);
    WaitUntil([this, path] { return IsShown(path) && At(path).Get<Widget>().ShownOpacity() > 0.5f; }, timeout,
              path);
    // Half opaque is only the middle of the fade, so a little more time is left before the taps.
    Wait(1);
    TapTwice(path);
  }
  // Finds a window that was opened twice, which a lookup by path would not reveal. Objects on
  // their way out are left aside.
  int Count(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(Canvas().Children(), [name](const Ref<Object>& child) {
      return child->Name() == name && !child->IsDoomed();
    }));
  }
  // From a won day through the flight, to the shore where the rescuers speak.
  void ReachTheShore() {
    EnterDay();
    Complete(kRadioStation);
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_TRUE(Camp().CheckGameCompletionNormal());
    const std::string normal(kNormal);
    WaitToTap(normal + "Scene1/OkBtn");
    Wait(4.5f);
    Tap(normal + "Scene2/Skip");
    Wait(1);
    Tap(normal + "Scene2/OkBtn");
  }
  // The win is booked, once, and its save gone as soon as the ending begins: a game closed anywhere in its
  // story has no run to win again.
  static void ExpectBookedOnce() {
    EXPECT_FALSE(GameManager::HasGameData());
    EXPECT_EQ(Stats().lbScores.size(), 1u);
    // Each ending has a list of its own. Adding the two lets the helper serve both, and a win
    // booked under both would give 2.
    EXPECT_EQ(Stats().lbJiuYuans.size() + Stats().lbKangTis.size(), 1u);
  }
  // Through the recap and the win to the score, and from there to the title.
  void PlayEpilogue() {
    // Expects GamePassModal to be open already. A count of 1 shows that the second tap on the last
    // scene's button did not open another.
    EXPECT_EQ(Count("GamePassModal"), 1);
    ExpectBookedOnce();
    WaitToTap(kRecapOk, 300);
    WaitToTap(kWinOk);
    EXPECT_TRUE(velkaro::Canvas().HasPanel<FailEndModal>());
    EXPECT_EQ(Count("FailEndModal"), 1);
    // The score window must only show the win that was booked earlier, not add one, so the same
    // counts hold here and after the title has loaded.
    ExpectBookedOnce();
    Wait(8);
    Tap("FailEndModal/OkBtn");
    WaitForScene("Enter");
    EXPECT_EQ(Stats().lbScores.size(), 1u);
    EXPECT_EQ(Stats().lbDays.size(), 1u);
  }
};

TEST_F(EndingTest, TheRescuePlaysUnderTheRationsAndOnToTheScoreAndTheTitle) {
  Complete(kRadioStation);
  EnterCamp();
  ConfirmTheNews();
  // The ending is already open under the rations window, which is on top and must be closed first.
  EXPECT_TRUE(velkaro::Canvas().HasModal<GameCompletionNormalModal>());
  EXPECT_TRUE(velkaro::Canvas().ActiveModal()->Has<ZiMuFenPeiModal>());
  EXPECT_TRUE(Camp().IsNight());
  EXPECT_TRUE(Camp().HasLogInst(LogTypeEnum::BaoHuajiEndBuild));
  Tap("ZiMuFenPeiModal/Content/OkBtn");
  EXPECT_TRUE(velkaro::Canvas().ActiveModal()->Has<GameCompletionNormalModal>());

  const std::string normal(kNormal);
  // Escape must not close the ending, or the player would lose the rest of the story.
  Key("escape");
  EXPECT_TRUE(velkaro::Canvas().HasModal<GameCompletionNormalModal>());
  WaitToTap(normal + "Scene1/OkBtn");
  Wait(4.5f);
  Tap(normal + "Scene2/Skip");
  Wait(0.3f);
  // The skip brings up all the tips together instead of one after another.
  for (int tip = 1; tip <= GameCompletionNormalModal::kTipCount; ++tip)
    EXPECT_TRUE(IsShown(fmt::format("{}Scene2/Tip{}", normal, tip)));
  Wait(1);
  TapTwice(normal + "Scene2/OkBtn");
  Wait(12);
  EXPECT_FALSE(IsShown(normal + "Scene2/Tip1"));

  // Skipping types the line at once; the next comes a second later.
  WaitUntil([&] { return !Text(normal + "Scene3/Chat1/Text").empty(); }, 20);
  Tap(normal + "Scene3/Skip");
  // The line is compared at once, with no wait in between, so it must be complete and not merely
  // typed faster.
  EXPECT_EQ(Text(normal + "Scene3/Chat1/Text"), Translate(TextId("1436")));
  WaitToTap(normal + "Scene4/OkBtn");
  Wait(2);
  PlayEpilogue();
  // The rescue counts as the normal win alone. The antibody test below expects the opposite pair.
  EXPECT_TRUE(Stats().IsPassed());
  EXPECT_FALSE(Stats().IsPassedPerfect());
  EXPECT_EQ(Stats().lbJiuYuans.size(), 1u);
}

TEST_F(EndingTest, AnAntibodyMadeByDayPlaysEachSceneOnceAndRecordsAPerfectWin) {
  EnterDay();
  Complete(kInfirmary);
  ASSERT_TRUE(Camp().CheckGameCompletionPerfect());
  const std::string perfect(kPerfect);
  for (int scene = 1; scene <= GameCompletionPerfectModal::kSceneCount; ++scene) {
    SCOPED_TRACE(scene);
    WaitToTap(fmt::format("{}Scene{}/OkBtn", perfect, scene), 30);
    // After a double tap on scene 1, scene 3 must still be inactive, or the second tap has skipped
    // scene 2. The last two scenes have no scene two places on, so the check stops before them.
    if (scene < GameCompletionPerfectModal::kSceneCount - 1) {
      Wait(2);
      EXPECT_FALSE(At(fmt::format("{}Scene{}", perfect, scene + 2)).IsActive());
    }
  }
  Wait(2);
  EXPECT_EQ(Text("GamePassModal/Scene1/Text1"), Translate(TextId("1688")));
  PlayEpilogue();
  EXPECT_TRUE(Stats().IsPassedPerfect());
  EXPECT_FALSE(Stats().IsPassed());
}

// The ending has the epilogue's first picture rasterised ahead, and the epilogue the score's: the frames that
// open them rasterise no picture as large as the screen.
TEST_F(EndingTest, TheEpilogueAndTheScoreOpenOnPicturesRasterisedAhead) {
  EnterDay();
  Complete(kInfirmary);
  ASSERT_TRUE(Camp().CheckGameCompletionPerfect());
  const Graphics& graphics = Service<Graphics>();
  const int64_t screen = static_cast<int64_t>(Screen().Size().x) * Screen().Size().y;
  // Returns how many pixels were rasterised while the window opened. The first screenshot draws
  // what is due now, and the wait lets the pictures ordered ahead finish, so neither falls into
  // the count. The second screenshot makes sure that the new window has really been drawn before
  // the counter is read.
  const auto pixelsOpening = [&](std::string_view window, const std::function<void()>& open) {
    (void)Camera::Screenshot();
    WaitForPicturesAhead();
    const int64_t before = graphics.RasterisedPixels();
    open();
    WaitUntil([&] { return IsShown(window); }, 60, window);
    (void)Camera::Screenshot();
    return graphics.RasterisedPixels() - before;
  };
  const int last = GameCompletionPerfectModal::kSceneCount;
  // Stops before the last scene, whose tap has to fall inside the measurement.
  for (int scene = 1; scene < last; ++scene) WaitToTap(fmt::format("{}Scene{}/OkBtn", kPerfect, scene), 30);
  const std::string lastOk = fmt::format("{}Scene{}/OkBtn", kPerfect, last);
  WaitUntil([&] { return IsShown(lastOk) && At(lastOk).Get<Widget>().ShownOpacity() > 0.5f; }, 30, lastOk);
  // A single picture as large as the screen would already be twice this limit.
  EXPECT_LT(pixelsOpening("GamePassModal", [&] { TapTwice(lastOk); }), screen / 2);
  WaitUntil([&] { return IsShown(kRecapOk) && At(kRecapOk).Get<Widget>().ShownOpacity() > 0.5f; }, 300,
            kRecapOk);
  TapTwice(kRecapOk);
  WaitUntil([&] { return IsShown(kWinOk) && At(kWinOk).Get<Widget>().ShownOpacity() > 0.5f; }, 60, kWinOk);
  Wait(1);
  EXPECT_LT(pixelsOpening("FailEndModal", [&] { TapTwice(kWinOk); }), screen / 2);
}

TEST_F(EndingTest, TheAntibodysFirstOkAnswersOnlyOnceItsSceneHasCome) {
  EnterDay();
  Complete(kInfirmary);
  ASSERT_TRUE(Camp().CheckGameCompletionPerfect());
  const std::string perfect(kPerfect);
  Frames(3);
  // While the screen darkens, the first scene's button is there but not yet shown.
  TapAt(At(perfect + "Scene1/OkBtn").Position());
  Wait(4);
  // The tap hit a button that was still invisible, so four seconds later the story must not have
  // moved on. The same button works once it has faded in.
  EXPECT_FALSE(At(perfect + "Scene2").IsActive());
  WaitToTap(perfect + "Scene1/OkBtn", 30);
  Wait(2);
  EXPECT_TRUE(At(perfect + "Scene2").IsActive());
}

TEST_F(EndingTest, BothResearchesOnOneNightGiveThePerfectEndingOnly) {
  // With both done, the perfect ending must win and the normal one must not open behind it.
  Complete(kRadioStation);
  Complete(kInfirmary);
  EnterCamp();
  ConfirmTheNews();
  EXPECT_TRUE(velkaro::Canvas().HasModal<GameCompletionPerfectModal>());
  EXPECT_FALSE(velkaro::Canvas().HasModal<GameCompletionNormalModal>());
}

TEST_F(EndingTest, TheRecapListsTheLivingTheDeadTheKindsMetAndTheMilestones) {
  StartLateRun();
  EnterDay();
  // Puts at least one entry of a skipped kind into the log, so that the count below really tests
  // that such entries are left out.
  Camp().AddLogInst(LogTypeEnum::FirstSurvivorTanSuoDead, "Nobody");
  velkaro::Canvas().ShowModal("Prefabs/Game/UIPanel/GamePassModal");
  Wait(12);
  const std::string content = "GamePassModal/Scene2/List/Viewport/Content/";
  // Counts the items of a list without those that are doomed, which may still be children for a
  // while.
  const auto shown = [&](std::string_view list) {
    return static_cast<int>(std::ranges::count_if(At(content + std::string(list)).Children(),
                                                  [](const Ref<Object>& item) { return !item->IsDoomed(); }));
  };
  EXPECT_EQ(shown("Survivors"), static_cast<int>(Camp().Survivors().size()));
  EXPECT_EQ(shown("SurvivorsDead"), static_cast<int>(Camp().DeadSurvivors().size()));
  EXPECT_THAT(Text(content + "ZombieTitle"),
              testing::HasSubstr(std::to_string(Camp().ZombieStorage().size() + 1)));
  const int skipped = static_cast<int>(std::ranges::count_if(Camp().LogInsts(), [](const LogInst& log) {
    return log.type == LogTypeEnum::FirstSurvivorShiYanDead ||
           log.type == LogTypeEnum::FirstSurvivorTanSuoDead;
  }));
  // One more for the record of a first win.
  EXPECT_EQ(shown("Logs"), static_cast<int>(Camp().LogInsts().size()) - skipped + 1);
  EXPECT_EQ(shown("MingXies"), 12);
}

TEST_F(EndingTest, TheRecordTipAndTheUnlockNoticeFollowTheEarlierWinsOfThisEnding) {
  StartLateRun();
  EnterDay();
  const int day = Camp().Day();
  // The last case needs a win one day earlier than this run, and that must still be a day from 1
  // on.
  ASSERT_GT(day, 1);
  const int milestones = static_cast<int>(std::ranges::count_if(Camp().LogInsts(), [](const LogInst& log) {
    return log.type != LogTypeEnum::FirstSurvivorShiYanDead &&
           log.type != LogTypeEnum::FirstSurvivorTanSuoDead;
  }));
  // The field tip means the extra row in the recap's list. The Tip object of the third scene
  // follows unlock instead.
  struct Case {
    int earlierDay;
    bool earlierPerfect;
    bool tip;
    bool unlock;
  };
  // Each case adds its earlier win to those before it.
  for (const Case& earlier :
       {Case{5, true, true, true}, Case{day + 5, false, true, false}, Case{day - 1, false, false, false}}) {
    SCOPED_TRACE(earlier.earlierDay);
    Stats().Pass(earlier.earlierDay, earlier.earlierPerfect);
    velkaro::Canvas().ShowModal("Prefabs/Game/UIPanel/GamePassModal");
    Wait(12);
    const int logs = static_cast<int>(
        std::ranges::count_if(At("GamePassModal/Scene2/List/Viewport/Content/Logs").Children(),
                              [](const Ref<Object>& item) { return !item->IsDoomed(); }));
    EXPECT_EQ(logs, milestones + (earlier.tip ? 1 : 0));
    WaitToTap(kRecapOk, 300);
    Wait(5);
    EXPECT_EQ(At("GamePassModal/Scene3/Unlock").IsActive(), earlier.unlock);
    EXPECT_EQ(At("GamePassModal/Scene3/Tip").IsActive(), earlier.unlock);
    // The window must be gone before the next case opens its own, as the paths find it by name.
    velkaro::Canvas().CloseModal();
    Frames(2);
  }
}

TEST_F(EndingTest, TheRescueSpeaksEachLineOnceInItsOrder) {
  ASSERT_NO_FATAL_FAILURE(ReachTheShore());
  const std::string normal(kNormal);

  // The lines are looked up by their full text, so one that is still being typed matches nothing
  // and is not counted.
  std::map<std::string, std::string> lineOf;
  for (const char* id : {"1436", "1437", "1438", "1439", "1440", "1441", "1442"})
    lineOf[Translate(TextId(id))] = id;
  std::map<std::string, std::string> shownIn;
  std::vector<std::string> spoken;
  // Until the last line, and some seconds more for any line too many.
  for (int frame = 0, after = 0; frame < 20000 && after < 600; ++frame) {
    Frames(1);
    if (spoken.size() >= 7) ++after;
    for (const char* bubble :
         {"Scene3/Chat1/Text", "Scene3/Chat2/Text", "Scene4/Chat1/Text", "Scene4/Chat2/Text"}) {
      const std::string text = Text(normal + bubble);
      // The exchange comes first so that the last text is noted on every frame, whether it is a
      // known line or not. A line that stays up is thus counted once, while one that is cleared
      // and spoken again counts twice and fails the test.
      if (std::exchange(shownIn[bubble], text) != text && lineOf.contains(text))
        spoken.push_back(lineOf[text]);
    }
  }
  EXPECT_EQ(spoken, (std::vector<std::string>{"1436", "1437", "1438", "1439", "1440", "1441", "1442"}));
}

TEST_F(EndingTest, TheShoresOkAnswersAlreadyDuringTheDialogue) {
  ASSERT_NO_FATAL_FAILURE(ReachTheShore());
  const std::string normal(kNormal);
  WaitUntil([&] { return !Text(normal + "Scene4/Chat1/Text").empty(); }, 120);
  // The button is still fully transparent here, which makes this a tap on something the player
  // cannot see yet.
  ASSERT_EQ(At(normal + "Scene4/OkBtn").Get<Widget>().Opacity(), 0);
  const Vec2 ok = At(normal + "Scene4/OkBtn").Position();
  TapAt(ok);
  Frames(3);
  // The epilogue must be there within three frames, and only once.
  EXPECT_EQ(Count("GamePassModal"), 1);
  EXPECT_TRUE(velkaro::Canvas().HasModal<GamePassModal>());
}

TEST_F(EndingTest, TheAntibodysSkipShowsTheWholeSceneAndItsOk) {
  EnterDay();
  Complete(kInfirmary);
  ASSERT_TRUE(Camp().CheckGameCompletionPerfect());
  const std::string scene = std::string(kPerfect) + "Scene1/";
  const auto opacity = [this](const std::string& path) { return At(path).Get<Widget>().Opacity(); };
  // Until the screen first comes up, its scenes stand as their template has them.
  Frames(2);
  WaitUntil([&] { return At(scene + "Skip").Get<Widget>().ShownOpacity() > 0.9f; }, 30, "the skip");
  // Without this the reveal could have got as far on its own, and the skip would prove nothing.
  ASSERT_EQ(opacity(scene + "TextLayout/Tip2"), 0);
  Tap(scene + "Skip");
  Wait(0.5f);
  for (const Ref<Object>& line : At(scene + "TextLayout").Children())
    EXPECT_EQ(line->Get<Widget>().Opacity(), 1);
  EXPECT_EQ(opacity(scene + "OkBtn"), 1);
  EXPECT_EQ(opacity(scene + "Skip"), 0);
  // The reveal that the skip stopped does not hide them again.
  Wait(5);
  EXPECT_EQ(opacity(scene + "TextLayout/Tip2"), 1);
  Tap(scene + "OkBtn");
  Wait(2);
  EXPECT_TRUE(At(std::string(kPerfect) + "Scene2").IsActive());
}

TEST_F(EndingTest, TheRecapRunsAtDoubleSpeedUntilItsNormalSpeedDropsEveryRequest) {
  // A late run gives the recap enough to list for the scroll to be measured twice before it ends.
  StartLateRun();
  EnterDay();
  velkaro::Canvas().ShowModal("Prefabs/Game/UIPanel/GamePassModal");
  const std::string buttons = "GamePassModal/Scene2/SpeedBtns/";
  WaitUntil(
      [&] {
        return IsShown(buttons + "SpeedBtn") && At(buttons + "SpeedBtn").Get<Widget>().ShownOpacity() > 0.9f;
      },
      30, "the speed buttons");
  EXPECT_FALSE(IsShown(buttons + "Speed2Btn"));
  const auto& scroll = At("GamePassModal/Scene2/List").Get<ScrollView>();
  const float start = scroll.NormalizedPosition().y;

  Tap(buttons + "SpeedBtn");
  EXPECT_EQ(Time().Scale(), 2);
  EXPECT_FALSE(IsShown(buttons + "SpeedBtn"));
  Wait(2);
  // The position falls from 1 towards 0 as the list runs down, so the start minus the present
  // value is the way covered.
  const float doubled = start - scroll.NormalizedPosition().y;

  // Another part of the game asks for triple speed. Going back to normal must drop that request
  // along with the recap's own, or the scale would be 3 here.
  SetTimeScale("Elsewhere", TimeScaleLevelEnum::High, 3);
  Tap(buttons + "Speed2Btn");
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_TRUE(IsShown(buttons + "SpeedBtn"));
  const float before = scroll.NormalizedPosition().y;
  Wait(2);
  // The scroll runs on the game's clock: twice as far in the same time.
  EXPECT_NEAR(doubled, 2 * (before - scroll.NormalizedPosition().y), 0.01f);
}

// Between the bands of the first scene, from 16:9 to wider, with the people clear of the front page too.
TEST_F(EndingTest, TheRescuesFirstSceneShowsEveryFigureWhole) {
  EnterDay();
  Complete(kRadioStation);
  ASSERT_TRUE(Camp().CheckGameCompletionNormal());
  const std::string scene = std::string(kNormal) + "Scene1/";
  WaitUntil([&] { return At(scene + "OkBtn").Get<Widget>().ShownOpacity() > 0.5f; }, 30, scene + "OkBtn");
  for (const Vec2 size : {Vec2(1280, 720), Vec2(1920, 1080), Vec2(2400, 1080)}) {
    // The window is laid out anew for each shape, so the rectangles are read again after two
    // frames.
    Screen().SetActualSize(size);
    Frames(2);
    const Rect screen = At("GameCompletionNormalModal").Get<Widget>().WorldRect();
    // The open part runs from the upper edge of the lower band to the lower edge of the upper one,
    // over the full width of the window.
    const Rect open{{screen.min.x, At(scene + "BottomBg").Get<Widget>().WorldRect().max.y},
                    {screen.max.x, At(scene + "TopBg").Get<Widget>().WorldRect().min.y}};
    const Rect picture = At(scene + "Bg").Get<Widget>().WorldRect();
    const Rect page = At(scene + "Image").Get<Widget>().WorldRect();
    for (const char* figure : {"old-man", "girl", "dog-figure", "station", "beacon", "postman", "bighead",
                               "roadblock", "barber"}) {
      // The ink is the part of the picture that the figure really covers, placed by the picture's
      // present rectangle, so it moves with the screen's shape.
      const Rect ink = InkOf("Ending/Rescue1", figure, picture);
      EXPECT_TRUE(open.Contains(ink)) << figure << " at " << size.x << "x" << size.y << ": " << Corners(ink)
                                      << " outside " << Corners(open);
    }
    // Only the people have to be clear of the page. The other figures may lie under it as long as
    // the bands do not cut them.
    for (const char* person : {"old-man", "girl", "dog-figure"}) {
      const Rect ink = InkOf("Ending/Rescue1", person, picture);
      EXPECT_FALSE(page.Overlaps(ink)) << person << " at " << size.x << "x" << size.y << ": " << Corners(ink)
                                       << " under the page at " << Corners(page);
    }
  }
}

}  // namespace
}  // namespace velkaro
