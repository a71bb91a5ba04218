/*
 * Tests the walkthrough that explains the day and night screens step by step. Start opens it with
 * a callback that counts its endings, and PassSteps moves on by waiting until the Next button can
 * be pressed. The day has start tips, six steps and end tips; the night has four steps and nothing
 * around them. Lit tells which parts of the screens a step highlights, and FirstTipId tells which
 * step is showing. Much of the checking is about time: buttons that come late, countdowns and taps
 * that arrive too early or twice.
 */
#include "ui/day/guide/guide_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kStartOk = "GuidePanel/StartTipPanel/OkButton";
constexpr std::string_view kNext = "GuidePanel/ShowPanel/NextButton";
constexpr std::string_view kNightAgain = "GuidePanel/ShowPanel/AgainButton2";
constexpr std::string_view kEndOk = "GuidePanel/EndTipPanel/OkButton";
// The at offsets of the screen parts count from this point, so PauseButton at 800 400 lies about
// 894 away from it.
constexpr Vec2 kMiddle{960, 540};

// Over bare stand-ins for the two screens, whose parts lie at known places.
class GuidePanelTest : public UiTest {
 protected:
  GuidePanelTest() {
    OnCanvas(R"(
      <Screen name="DayPanel">
        <Box name="ZombieInfoBtn" at="-800 400"/><Box name="TalentBtn"/><Box name="YiQing"/><Box name="Top"/>
        <Box name="BuildList"/><Box name="Bottom"><Box name="SurvivorPanel"/></Box><Box name="Right"/>
        <Box name="EndButton"/><Box name="GuideBuild"/>
      </Screen>)");
    OnCanvas(R"(
      <Screen name="NightPanel">
        <Box name="Top" behaviour="Button" size="400 100" at="0 480"/><Box name="BuildList"/><Box name="PropList"/>
        <Box name="PauseButton" at="800 400"/><Box name="SurvivorList" at="0 -500"/>
      </Screen>)");
  }

  void Start(bool isNight) {
    // The callback must find the guide's modal already closed, so whatever follows the guide can
    // open a modal of its own.
    GuidePanel::Show().ShowStart(isNight, {&Ui(), [this] {
                                             EXPECT_FALSE(Ui().HasModal());
                                             ++_ends;
                                           }});
  }
  // Asks whether it is shown first, so that At is not called for a button that is not there.
  bool IsNextReady() { return IsShown(kNext) && At(kNext).Get<Button>().IsInteractable(); }
  void WaitForNext() {
    WaitUntil([this] { return IsNextReady(); }, 5);
  }
  void PassSteps(int count) {
    for (int i = 0; i < count; ++i) {
      WaitForNext();
      Tap(kNext);
    }
  }
  // Wherever it is, and whether or not it can be seen.
  void TapOn(std::string_view path) { TapAt(At(path).Position()); }

  std::string FirstTipId() {
    return At("GuidePanel/ShowPanel/t2_1").TryGetInChildren<Label>()->GetTextId().String();
  }
  // A part counts as lit when its sorting is overridden. Both screens are searched, so a highlight
  // left behind on either one shows up as an extra name.
  std::vector<std::string> Lit() {
    std::vector<std::string> names;
    for (const char* screen : {"DayPanel", "NightPanel"}) {
      for (const Ref<Widget>& part : At(screen).AllInChildren<Widget>()) {
        if (part->SortingOverride()) names.push_back(part->Self().Name());
      }
    }
    return names;
  }
  // The nearest and the furthest that a hand gets from the middle of the screen.
  std::pair<float, float> Stroke(std::string_view hand) {
    std::vector<float> distances;
    // The loop header runs the next frame after each reading. The 130 frames must cover a full
    // stroke, or the two extremes come out too close together.
    for (int frame = 0; frame < 130; ++frame, Frames())
      distances.push_back(Distance(At(hand).Position(), kMiddle));
    return {std::ranges::min(distances), std::ranges::max(distances)};
  }

  int _ends = 0;
};

TEST_F(GuidePanelTest, TheDayGoesFromItsStartTipsThroughSixStepsToItsEndTips) {
  Start(false);
  // OK appears between 8.9 and 9.7 seconds. A tap on its place before that must neither skip the
  // tips nor be remembered.
  Wait(8.9f);
  TapOn(kStartOk);
  EXPECT_FALSE(IsShown(kStartOk));
  Wait(0.8f);
  Tap(kStartOk);

  const std::vector<std::string> steps[] = {{"ZombieInfoBtn", "TalentBtn", "YiQing"},
                                            {"Top"},
                                            {"BuildList"},
                                            {"SurvivorPanel"},
                                            {"Right"},
                                            {"EndButton"}};
  for (int tip = 913; const auto& lit : steps) {
    WaitForNext();
    EXPECT_EQ(Lit(), lit);
    // Each step's tips start three ids after those of the step before: exchange hands out 913 and
    // stores 916, and so on up to 928 for EndButton.
    EXPECT_EQ(FirstTipId(), std::to_string(std::exchange(tip, tip + 3)));
    EXPECT_FALSE(IsShown("GuidePanel/ShowPanel/Hand2"));
    Tap(kNext);
  }
  EXPECT_THAT(Lit(), IsEmpty());

  // The same check for the end tips, whose OK comes between 12.7 and 13.2 seconds. Tapping its
  // place too early must not end the guide.
  Wait(12.7f);
  TapOn(kEndOk);
  EXPECT_EQ(_ends, 0);
  Wait(0.5f);
  Tap(kEndOk);
  EXPECT_EQ(_ends, 1);
  EXPECT_FALSE(Find("GuidePanel"));
}

TEST_F(GuidePanelTest, TheCampsHintBubblesWaitUntilTheWalkthroughIsOver) {
  const auto opacity = [this](std::string_view path) { return At(path).Get<Widget>().ShownOpacity(); };
  Start(false);
  Tap(WaitFor(kStartOk));
  WaitForNext();
  // The bubble is hidden by opacity while other parts of the panel stay visible, and it must be
  // back once the end tips are confirmed.
  EXPECT_EQ(opacity("DayPanel/GuideBuild"), 0);
  EXPECT_EQ(opacity("DayPanel/EndButton"), 1);
  PassSteps(6);
  Tap(WaitFor(kEndOk));
  EXPECT_EQ(opacity("DayPanel/GuideBuild"), 1);
}

TEST_F(GuidePanelTest, TheDayCanBeSeenAgainFromItsEndTips) {
  Start(false);
  Tap(WaitFor(kStartOk));
  PassSteps(6);
  Tap(WaitFor("GuidePanel/EndTipPanel/AgainButton"));
  // A replay starts at the first step and leaves out the start tips.
  WaitForNext();
  EXPECT_EQ(FirstTipId(), "913");
  EXPECT_FALSE(IsShown("GuidePanel/EndTipPanel"));

  PassSteps(6);
  // The end tips hold their OK back again on the second round, and the replay itself has not
  // counted as an ending.
  EXPECT_FALSE(IsShown(kEndOk));
  Tap(WaitFor(kEndOk));
  EXPECT_EQ(_ends, 1);
}

TEST_F(GuidePanelTest, TheNightHasOnlyItsStepsAndEndsWithTwoHands) {
  Start(true);
  EXPECT_FALSE(IsShown("GuidePanel/StartTipPanel"));
  PassSteps(3);
  WaitForNext();
  EXPECT_THAT(Lit(), ElementsAre("PauseButton", "SurvivorList"));
  EXPECT_EQ(Text(kNext), "Fight");

  // The hand points from the middle towards PauseButton: 400 up over 800 across is 26.57 degrees.
  // At its furthest it has gone 0.86 of those 894 units, about 769.
  EXPECT_NEAR(At("GuidePanel/ShowPanel/Hand").Rotation(), 26.57f, 0.1f);
  EXPECT_NEAR(Stroke("GuidePanel/ShowPanel/Hand").second, 0.86f * Length({800, 400}), 1);
  EXPECT_NEAR(At("GuidePanel/ShowPanel/Hand2").Rotation(), -90, 0.1f);
  const auto [nearest, furthest] = Stroke("GuidePanel/ShowPanel/Hand2");
  // SurvivorList lies 500 straight below the middle, so this hand moves between 245 and 350 units
  // from it.
  EXPECT_NEAR(nearest, 0.7f * 0.7f * 500, 3);
  EXPECT_NEAR(furthest, 0.7f * 500, 1);

  Tap(kNext);
  EXPECT_EQ(_ends, 1);
  EXPECT_THAT(Lit(), IsEmpty());
}

TEST_F(GuidePanelTest, NextWaitsThreeSecondsOfRealTimeAtAnySpeed) {
  Time().SetScale(3);
  Start(true);
  WaitFor(kNext);
  Wait(0.5f);
  // By the waits, the captions are read about 0.5, 1.45 and 2.4 seconds after the button shows,
  // and the plain one at 3.35. If the countdown followed the tripled game speed, it would be over
  // after a single second. The taps in between must do nothing, so the first step, 931, is still
  // showing at the end.
  for (const char* caption : {"Next (3)", "Next (2)", "Next (1)"}) {
    EXPECT_EQ(Text(kNext), caption);
    TapOn(kNext);
    Wait(0.95f);
  }
  EXPECT_EQ(Text(kNext), "Next");
  EXPECT_TRUE(IsNextReady());
  EXPECT_EQ(FirstTipId(), "931");
}

TEST_F(GuidePanelTest, NeitherCancelNorATapElsewhereGetsPastIt) {
  bool isPressed = false;
  At("NightPanel/Top").Get<Button>().OnClick.Connect(&Ui(), [&] { isPressed = true; });
  Start(true);
  WaitForNext();
  Ui().CloseModalByCancel();
  Press(PadButton::East);
  TapOn("NightPanel/Top");
  EXPECT_FALSE(isPressed);
  EXPECT_TRUE(IsNextReady());

  // With the guide gone, the same tap reaches the button, which proves that it was blocked earlier
  // and did not simply miss.
  PassSteps(4);
  TapOn("NightPanel/Top");
  EXPECT_TRUE(isPressed);
}

TEST_F(GuidePanelTest, AGamepadAloneGetsThroughIt) {
  Start(false);
  // Start tips, six countdowns of three seconds and end tips take roughly 41 seconds, so 70 rounds
  // leave room for presses that land on nothing.
  for (int second = 0; second < 70 && _ends == 0; ++second) {
    for (const PadButton button : {PadButton::Down, PadButton::Right, PadButton::South}) Press(button);
    Wait(1);
  }
  EXPECT_EQ(_ends, 1);
}

TEST_F(GuidePanelTest, ASecondTapStartsNoSecondStep) {
  Start(false);
  WaitFor(kStartOk);
  Wait(0.5f);
  TapOn(kStartOk);
  Wait(0.2f);
  // The panel is still on its way out when this second tap lands. It must not start the steps
  // twice or bring the tips back.
  TapOn(kStartOk);
  Wait(3.5f);
  EXPECT_TRUE(IsNextReady());
  EXPECT_FALSE(At("GuidePanel/StartTipPanel").IsActive());

  TapOn(kNext);
  // Both taps fall on the same button at once, and the guide may move on by one step only: 916,
  // not 919.
  TapOn(kNext);
  WaitForNext();
  EXPECT_EQ(FirstTipId(), "916");
}

TEST_F(GuidePanelTest, AReplayEndsTheCountdownThatWasRunning) {
  Start(true);
  PassSteps(3);
  WaitFor(kNightAgain);
  Wait(1.5f);
  Tap(kNightAgain);
  // The first countdown would be over by now, 3.5 seconds after it began. The caption has to show
  // the new one, two seconds in.
  Wait(2);
  EXPECT_EQ(Text(kNext), "Next (2)");
  EXPECT_FALSE(IsNextReady());
  EXPECT_THAT(Lit(), ElementsAre("Top"));
  EXPECT_FALSE(IsShown(kNightAgain));
  EXPECT_FALSE(IsShown("GuidePanel/ShowPanel/Hand2"));
}

}  // namespace
}  // namespace velkaro
