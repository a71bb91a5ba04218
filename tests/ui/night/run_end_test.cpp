/*
 * Follows a run from the loss at night to its booked score. LostNightTest starts a fight without
 * zombies, so the run is lost when Lose() says so, and then waits out the slow reveal before it
 * uses the buttons of FailModal: retry for a video, reload the save, or end the run. Ending leads
 * to FailEndModal, which rolls the score up and books it. The last test skips the fight and scores
 * a saved run directly.
 */
#include "camp/lifetime/stat_data.h"
#include "config/tables.h"
#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/pointer.h"
#include "support/field_test.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/results/fail_end_modal.h"
#include "ui/night/results/fail_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kRetry = "FailModal/ButtonW/AgainButton";
constexpr std::string_view kNoRetry = "FailModal/ButtonW/DisableButton";
constexpr std::string_view kEnd = "FailModal/ButtonW/EndButton";
constexpr std::string_view kScoreOk = "FailEndModal/OkBtn";
// The sum of the waits in the first test, 2.9 + 4 + 1.7 seconds, after which the end button
// answers a tap.
constexpr float kRevealSeconds = 8.6f;
constexpr Vec2 kCorner{10, 10};

class LostNightTest : public FieldTest {
 protected:
  LostNightTest() {
    EnterCamp();
    BeginNight();
    StartFightWithoutZombies();
  }

  // A loss takes two steps: the game is told that the camp fell, and then the panel is opened here
  // by hand.
  static void Lose() {
    Game().FailGame(FailEnum::Camp);
    velkaro::Canvas().ShowModal<FailModal>("Prefabs/Game/UIPanel/FailModal", {.showMask = false});
  }
  // The retry button must already be revealed. It opens a dialog whose OK button starts the video;
  // the caller decides whether that is skipped or watched to the end.
  void AskForVideo() {
    Tap(kRetry);
    Tap("DialogAd/Content/OkBtn");
  }
};

TEST_F(LostNightTest, NothingCanBeDoneOrDismissedUntilTheButtonsHaveFadedIn) {
  Lose();
  Wait(2.9f);
  EXPECT_FALSE(IsShown("FailModal/Tit1"));
  Wait(4);
  EXPECT_EQ(At("FailModal/Tit1/Text").Get<Label>().GetTextId(), TextId{"199"});
  // Nearly seven seconds in, the title is up but the buttons are not ready. TapAt() aims at a
  // place, so the tap is sent even though the button cannot take it yet.
  TapAt(At(kEnd).Position());
  TapAt(kCorner);
  Key("s");
  Key("return");
  velkaro::Canvas().CloseModalByCancel();
  EXPECT_EQ(velkaro::Canvas().TopWindow(), &At("FailModal"));

  Wait(1.7f);
  Tap(kEnd);
  EXPECT_TRUE(velkaro::Canvas().HasModal<FailEndModal>());
}

// The score of a lost run opens on its picture, rasterised while the loss is told, and so with a screen's
// worth of pixels fewer to make.
TEST_F(LostNightTest, TheScoresPictureIsRasterisedWhileTheLossIsTold) {
  // Pictures already queued must finish first. With the queue at zero, the one pending after the
  // loss can only have come from it.
  WaitForPicturesAhead();
  const Graphics& graphics = Service<Graphics>();
  ASSERT_EQ(graphics.AheadPending(), 0);
  Lose();
  Frames(1);
  EXPECT_EQ(graphics.AheadPending(), 1);
  Wait(kRevealSeconds);
  WaitForPicturesAhead();
  Tap(kEnd);
  Frames(1);
  // Read just before the screenshot, so the difference covers the drawing of that one picture of
  // the screen.
  const int64_t before = graphics.RasterisedPixels();
  (void)Camera::Screenshot();
  EXPECT_TRUE(IsShown("FailEndModal/BgFail"));
  // The bound is three and a half screens of pixels: a screen of 100 by 100 would have to stay
  // under 35000.
  EXPECT_LT(graphics.RasterisedPixels() - before, 7 * Screen().Size().x * Screen().Size().y / 2);
}

TEST_F(LostNightTest, AWholeVideoBuysOneRetryANight) {
  const EventCount retries(Game().OnAgainHandler);
  Lose();
  Wait(kRevealSeconds);
  EXPECT_FALSE(IsShown(kNoRetry));
  AskForVideo();
  // A video broken off earns nothing: the dialog is still there to be cancelled, and the retry can
  // be asked for again.
  SkipAd();
  Tap("DialogAd/Content/CancelBtn");
  AskForVideo();
  WatchAd();
  Frames();
  EXPECT_FALSE(Find("FailModal"));
  EXPECT_THAT(Text("AgainTipModal/Tit1"), testing::HasSubstr(" 60% "));
  // Cancelling must not close this modal; the countdown below still has to start from it.
  velkaro::Canvas().CloseModalByCancel();

  TapAt(kCorner);
  // The readings fall about 0.4, 1.35 and 2.3 seconds after the tap, inside the seconds that show
  // 3, 2 and 1. The last wait ends at about 3.25, when the countdown is over.
  Wait(0.4f);
  for (const char* count : {"3", "2", "1"}) {
    EXPECT_EQ(Text("AgainTipModal/EnterTipNum/Text"), count);
    // Game time stands still during the countdown, so the numbers must advance on a clock that
    // ignores the scale.
    EXPECT_EQ(Time().Scale(), 0);
    TapAt(kCorner);
    Wait(0.95f);
  }
  EXPECT_EQ(retries(), 1);
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_FALSE(velkaro::Canvas().HasModal());

  // The impatient taps must not close this one.
  Lose();
  Wait(kRevealSeconds);
  // The retry of this night is spent, so the disabled button takes the place of the other. Tapping
  // it gives a tip and no second retry.
  EXPECT_FALSE(IsShown(kRetry));
  Tap(kNoRetry);
  EXPECT_EQ(Tip(), Translate(TextId{"2772"}));
  EXPECT_EQ(retries(), 1);
}

TEST_F(LostNightTest, TheCountdownStartsAfreshEachTime) {
  // The second round must again hide the number at first and count down in full, with nothing left
  // over from the first.
  for (int night = 0; night < 2; ++night) {
    velkaro::Canvas().ShowModal("AgainTipModal");
    EXPECT_FALSE(IsShown("AgainTipModal/EnterTipNum"));
    Tap("AgainTipModal/StartButton");
    Wait(3.2f);
    EXPECT_FALSE(IsShown("AgainTipModal"));
  }
}

TEST_F(LostNightTest, ReloadingAsksFirstAndThenResumesTheSaveAtFullSpeed) {
  // Changed in the live run and not saved. Finding 0 at the end therefore shows that the save was
  // loaded and the lost run dropped.
  Camp().killZombieCounter = 77;
  Lose();
  Wait(kRevealSeconds);
  Tap("FailModal/ButtonW/LoadButton");
  Tap("Dialog/Content/CancelBtn");
  EXPECT_EQ(Time().Scale(), 0);
  Tap("FailModal/ButtonW/LoadButton");
  Tap("Dialog/Content/OkBtn");
  // Loading takes no fixed time, so the test waits for the panel to go away.
  WaitUntil([&] { return !Find("FailModal"); });
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_EQ(GameManager::NowSave()->killZombieCounter, 0);
}

TEST_F(LostNightTest, EndingTheRunBooksItOnceHoweverOftenTheButtonIsTapped) {
  Lose();
  Wait(kRevealSeconds);
  Tap(kEnd);
  Frames(2);
  const Vec2 button = At(kScoreOk).Position();
  // This tap and the cancel arrive while the score is still rolling, and neither may close it or
  // book anything twice.
  TapAt(button);
  velkaro::Canvas().CloseModalByCancel();
  Wait(6);
  // Booked as the score opens: a game closed while it rolls has no lost run to go on with.
  EXPECT_FALSE(GameManager::HasGameData());
  EXPECT_EQ(Stats().dayCounter, 1);
  EXPECT_EQ(Text("FailEndModal/List/3/Left/Value"), "0%");
  EXPECT_FALSE(IsShown("FailEndModal/BgSuccess"));
  EXPECT_FALSE(IsPlaying(AudioId{"449"}));
  const int score = ParseInt(Text("FailEndModal/Score/Value"));

  // Two clicks follow each other on the same button. One entry in lbScores and a dayCounter still
  // at 1 show that the run was booked once.
  for (int tap = 0; tap < 2; ++tap) Pointer().Click(At(kScoreOk));
  WaitForScene("Enter");
  EXPECT_FALSE(GameManager::HasGameData());
  EXPECT_EQ(Time().Scale(), 1);
  ASSERT_EQ(Stats().lbScores.size(), 1u);
  EXPECT_EQ(Stats().lbScores[0].value, score);
  EXPECT_EQ(Stats().dayCounter, 1);
}

using FinalScoreTest = FieldTest;

TEST_F(FinalScoreTest, AStoredRunIsScoredAndDeletedWithNoLiveOne) {
  CampManager& camp = StartLateRun();
  camp.difficultId = 3;
  camp.killZombieCounter = 11;
  camp.killBossCounter = 2;
  camp.survivorCounter = 7;
  // Days, kills, bosses and survivors give 2500 + 33 + 300 + 700 = 3533, and the buildings add to
  // that. The 3 per kill is the value set in the table below.
  const int base = 25 * 100 + 11 * 3 + 2 * 150 + 7 * 100 + camp.BuildTotalLevel() * 40 +
                   camp.DiantaiProgress() * 20 + camp.YiLiaoShiProgress() * 40;
  // What is needed from the run is read now, because the next step leaves it and camp must not be
  // used after that.
  const int points = camp.RewardFaZhePoint();
  const int radio = camp.DiantaiProgress();
  SaveAndLeaveRun();
  SetGlobal(kScorePerKill, "3");
  TablesUtil::SetCell("TbDifficult", "3", "InitScoreFactor", "1.5");

  velkaro::Canvas()
      .ShowPanel<FailEndModal>("Prefabs/Game/UIPanel/FailEndModal")
      .Set(GameManager::NowSave(), true);
  Wait(6);
  // The factor 1.5 in whole numbers, rounded down: a base of 3533 would give 5299.
  const int score = base * 3 / 2;
  EXPECT_TRUE(IsShown("FailEndModal/BgSuccess"));
  EXPECT_FALSE(IsShown("FailEndModal/BgFail"));
  EXPECT_EQ(Text("FailEndModal/List/1"), "Days survived 25 Survivors taken in 7");
  EXPECT_EQ(Text("FailEndModal/List/3/Left/Value"), fmt::format("{}%", radio));
  EXPECT_EQ(Text("FailEndModal/List/4"), fmt::format("Base score {} Multiplier ×150%", base));
  EXPECT_EQ(Text("FailEndModal/Score/Value"), std::to_string(score));
  EXPECT_THAT(Text("FailEndModal/Tip"), testing::HasSubstr(std::to_string(points)));

  Tap(kScoreOk);
  EXPECT_FALSE(LiveCamp());
  // Booting again before the checks shows that the deletion and the statistics outlast the
  // session.
  BootToTitle();
  EXPECT_FALSE(GameManager::HasGameData());
  EXPECT_EQ(Stats().faZhePoint, points);
  ASSERT_EQ(Stats().lbDays.size(), 1u);
  EXPECT_EQ(Stats().lbDays[0].value, 25);
  EXPECT_TRUE(Stats().lbDays[0].isFinish);
  EXPECT_EQ(Stats().lbScores.at(0).value, score);
  EXPECT_EQ(Stats().lbScores.at(0).difficultId, 3);
}

}  // namespace
}  // namespace velkaro
