#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "config/tables.h"
#include "driver/prepared_runs.h"
#include "engine/app/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "entry/sel_role_tip_panel.h"
#include "support/game_test.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr float kLongestNight = 300;

// The road of a new player, from the title to the final score, by taps alone.
class FirstRunTest : public GameTest {
 protected:
  bool IsReady(const std::string& button) const {
    return IsShown(button) && At(button).Get<Widget>().ShownOpacity() > 0.95f &&
           At(button).Get<Button>().IsInteractable();
  }
  void TapWhenReady(const std::string& button) {
    WaitUntil([&] { return IsReady(button); }, 60, button);
    Tap(button);
  }

  void StartFirstRun() {
    for (const char* button :
         {"EnterPanel/Screen/NewGame", "DifficultChooseModal/Content/OkBtn", "SelRoleTipPanel/OkBtn",
          "FaZheConfigModal/OkBtn", "StartGamePanel/Start", "GameTipPanel/Content/OkBtn"}) {
      TapWhenReady(button);
    }
  }

  // Gives the number of steps.
  int FollowWalkthrough() {
    WaitFor("GuidePanel");
    const std::string next = "GuidePanel/ShowPanel/NextButton";
    int steps = 0;
    WaitUntil(
        [&] {
          for (const std::string button :
               {"GuidePanel/StartTipPanel/OkButton", "GuidePanel/EndTipPanel/OkButton", next.c_str()}) {
            if (!IsReady(button)) continue;
            Tap(button);
            steps += button == next;
            Wait(1);
          }
          return !Find("GuidePanel");
        },
        120, "the end of the walkthrough");
    return steps;
  }

  void ReadTheNews() { TapWhenReady("ZiMuModal/EnterBtn"); }

  void ServeFoodAndWater() {
    TapWhenReady("ZiMuFenPeiModal/Content/OkBtn");
    // A camp that goes short is asked whether it means it.
    if (IsShown("Dialog")) Tap("Dialog/Content/OkBtn");
    WaitUntil([] { return !velkaro::Canvas().HasModal(); });
  }

  void EndTheDay() {
    TapWhenReady("DayPanel/EndButton");
    TapWhenReady("FightConfirmModal/Content/OkBtn");
    WaitFor("NightPanel");
  }

  bool HoldsOut() {
    WaitUntil([this] { return IsShown("NightEndModal2") || IsShown("FailModal"); }, kLongestNight,
              "the end of the night");
    return !IsShown("FailModal");
  }

  void CollectTheLoot() { TapWhenReady("NightEndModal2/Content/Bottom/OkBtn"); }

  void AcceptTheEnd() {
    TapWhenReady("FailModal/ButtonW/EndButton");
    TapWhenReady("FailEndModal/OkBtn");
    WaitForScene("Enter");
  }
};

// On the way into a first run, the difficulty cards are rasterised while the title is up, the newcomer's
// lessons while the difficulty is chosen, at each size they grow through, and the story that the run opens on
// while it loads: the frames that show them only upload them.
TEST_F(FirstRunTest, TheCardsTheLessonsAndTheStoryAreRasterisedBeforeTheyShow) {
  BootToTitle();
  const Graphics& graphics = Service<Graphics>();
  // Over the frames of `framesShown`, drawing each `framesApart`.
  const auto pixelsShowing = [&](const std::string& button, const std::string& window, int framesShown = 1) {
    constexpr int kFramesApart = 5;
    WaitUntil([&] { return IsReady(button); }, 60, button);
    (void)Camera::Screenshot();
    WaitForPicturesAhead();
    const int64_t before = graphics.RasterisedPixels();
    Tap(button);
    EXPECT_TRUE(IsShown(window));
    (void)Camera::Screenshot();
    for (int frame = 1; frame < framesShown; frame += kFramesApart) {
      Frames(kFramesApart);
      (void)Camera::Screenshot();
    }
    return graphics.RasterisedPixels() - before;
  };
  const float scale = Screen().CanvasScale();
  const int64_t card = static_cast<int64_t>(330 * 363 * scale * scale);
  EXPECT_LT(pixelsShowing("EnterPanel/Screen/NewGame", "DifficultChooseModal"), card);
  // From its first frame until it has grown to its rest.
  constexpr int kZoomFrames = 120;
  const int64_t vignette = static_cast<int64_t>(360 * 360 * scale * scale);
  EXPECT_LT(pixelsShowing("DifficultChooseModal/Content/OkBtn", "SelRoleTipPanel", kZoomFrames), vignette);
  for (const char* button : {"SelRoleTipPanel/OkBtn", "FaZheConfigModal/OkBtn"}) TapWhenReady(button);
  EXPECT_LT(pixelsShowing("StartGamePanel/Start", "GameTipPanel"), Screen().Size().x * Screen().Size().y / 2);
}

// A newcomer who taps through the difficulty at once finds the lessons' first frame made while the title was
// up, before the sizes they grow through are: that frame only uploads it. The title makes it for no one else:
// not for a player past the first day's guide, and not while a run is stored, which a new one first gives up
// and so opens the title anew.
TEST_F(FirstRunTest, TheLessonsFirstFrameIsRasterisedWhileTheTitleIsUpForANewcomerWithNoRunStored) {
  struct Case {
    bool newcomer;
    bool runStored;
    bool madeAhead;
  };
  for (const Case& test : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
    SCOPED_TRACE(testing::Message() << "newcomer " << test.newcomer << ", run stored " << test.runStored);
    BootToTitle();
    PersistentData::SetBool(kDayGuideDoneKey, !test.newcomer);
    PersistentData::Save();
    if (test.runStored) {
      StartLateRun();
      SaveAndLeaveRun();
    }
    BootToTitle();
    (void)Camera::Screenshot();
    WaitForPicturesAhead();
    const Graphics& graphics = Service<Graphics>();
    const int64_t before = graphics.RasterisedPixels();
    velkaro::Canvas()
        .ShowPanel<SelRoleTipPanel>("SelRoleTipPanel", 2)
        .Show(MyHelper::CenterPos(At("EnterPanel/Screen/Content")));
    (void)Camera::Screenshot();
    const float scale = Screen().CanvasScale();
    EXPECT_EQ(graphics.RasterisedPixels() - before < static_cast<int64_t>(90 * 90 * scale * scale),
              test.madeAhead);
  }
}

// A run continued from the title opens on the news, whose backdrop is rasterised while the run's own title is
// up.
TEST_F(FirstRunTest, TheNewsThatAContinuedRunOpensOnIsRasterisedBeforeItShows) {
  BootToTitle();
  PersistentData::SetBool(kDayGuideDoneKey, true);
  StartLateRun();
  SaveAndLeaveRun();
  BootToTitle();
  Tap("EnterPanel/Screen/ContinueGame");
  Tap("Dialog/Content/OkBtn");
  WaitUntil([this] { return IsReady("StartGamePanel/Start"); }, 60, "the run's title");
  (void)Camera::Screenshot();
  WaitForPicturesAhead();

  const Graphics& graphics = Service<Graphics>();
  const int64_t before = graphics.RasterisedPixels();
  Tap("StartGamePanel/Start");
  EXPECT_TRUE(IsShown("ZiMuModal"));
  (void)Camera::Screenshot();
  EXPECT_LT(graphics.RasterisedPixels() - before, Screen().Size().x * Screen().Size().y / 2);
}

TEST_F(FirstRunTest, ThreeDaysABreakALossARetryAndTheScore) {
  BootToTitle();
  StartFirstRun();
  for (int day = 1; day <= 3; ++day) {
    ReadTheNews();
    if (day == 1) {
      EXPECT_GE(FollowWalkthrough(), 3);
    }
    ServeFoodAndWater();
    ASSERT_EQ(Camp().Day(), day);
    EndTheDay();
    if (day == 1) {
      EXPECT_GE(FollowWalkthrough(), 3);
    }
    ASSERT_TRUE(HoldsOut()) << "on day " << day;
    CollectTheLoot();
  }
  WaitFor("ZiMuModal");

  BootToTitle();
  for (const auto& zombie : Tables().TbZombie.DataList()) {
    for (const char* column : {"Health", "AttackDamage"})
      TablesUtil::SetCell("TbZombie", zombie.Id, column, "50000");
  }
  Tap("EnterPanel/Screen/ContinueGame");
  Tap("Dialog/Content/OkBtn");
  TapWhenReady("StartGamePanel/Start");
  ReadTheNews();
  ServeFoodAndWater();
  ASSERT_EQ(Camp().Day(), 4);
  EndTheDay();
  ASSERT_FALSE(HoldsOut());

  TapWhenReady("FailModal/ButtonW/AgainButton");
  Tap("DialogAd/Content/OkBtn");
  WatchAd();
  Tap("AgainTipModal/StartButton");
  WaitUntil([] { return Time().Scale() > 0; });
  ASSERT_FALSE(HoldsOut());
  AcceptTheEnd();

  BootToTitle();
  ASSERT_EQ(Stats().lbScores.size(), 1u);
  EXPECT_GT(Stats().MaxScore(), 0);
  EXPECT_FALSE(GameManager::HasGameData());
  EXPECT_FALSE(At("EnterPanel/Screen/ContinueGame").Get<Button>().IsInteractable());
}

}  // namespace
}  // namespace velkaro
