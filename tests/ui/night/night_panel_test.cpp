/*
 * Plays the night screen with taps, keys, pad steps and waits, then reads back labels, visibility
 * and the time scale. Tests come in through EnterNight, which leaves the countdown still to run,
 * or through EnterQuietFight, after which the lists can be tapped at once. Stored values such as
 * the speed step are written before the night is entered. Time().Scale() tells the states apart: 0
 * while paused or lost, 1 at normal speed, and below 1 under a tactics card.
 */
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "night/chests/chest.h"
#include "night/field/fight_data.h"
#include "night_fixture.h"
#include "ui/day/change_panel.h"
#include "ui/framework/gamepad_cursor.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

using testing::HasSubstr;
using testing::Not;

class NightPanelTest : public NightScreenTest {
 protected:
  // From the opening of the loss screen to the start of the countdown.
  void BuyRetry() {
    // The steps depend on one another: the loss screen's button opens the offer, the offer starts
    // the video, and the start button exists only some time after the video, hence the WaitFor.
    Wait(10);
    Tap("FailModal/ButtonW/AgainButton");
    Tap("DialogAd/Content/OkBtn");
    WatchAd();
    WaitFor("AgainTipModal/StartButton");
    Tap("AgainTipModal/StartButton");
  }
};

TEST_F(NightPanelTest, CountsDownAndThenStartsTheFight) {
  // The event has to be set before the night opens, because the header is read straight after:
  // text 858 filled with day 1, then text 1142.
  Camp().ZombieEvent().type = ZombieEventTypeEnum::TIDE;
  EnterNight();
  EventCount starts(Game().OnGameStartHandler);
  EXPECT_THAT(At(On("Top/Info1/Text")).Get<Label>().Text(), HasSubstr("<color=#ff0000>"));
  EXPECT_EQ(Text(On("Top/Info1")), Translate(TextId{"858"}, {1}) + Translate(TextId{"1142"}));
  const std::string fullTime = Translate(TextId{"859"}, {FightManager::LevelTime()});
  EXPECT_EQ(Text(On("Top/Info2")), fullTime);

  // The half second puts the readings inside a number and not at its change: 3 is read at about
  // 0.5 s, 2 at 1.5 s, 1 at 2.5 s and the second tip at 3.5 s.
  Wait(0.5f);
  for (const char* number : {"3", "2", "1"}) {
    EXPECT_EQ(Text(On("EnterTipNum")), number);
    EXPECT_FALSE(IsShown(On("BuildList")));
    Wait(1);
  }
  EXPECT_TRUE(IsShown(On("EnterTip2")));
  EXPECT_FALSE(IsShown(On("EnterTip1")));
  EXPECT_EQ(starts(), 0);

  // The fight has not begun at 3.5 s and has begun by 6.5 s. A count of exactly 1 also rules out a
  // second start.
  Wait(3);
  EXPECT_EQ(starts(), 1);
  EXPECT_FALSE(IsShown(On("EnterTip2")));
  EXPECT_TRUE(IsShown(On("BuildList")));
  EXPECT_TRUE(IsShown(On("PropList")));
  // A clock that no longer shows the full level time has begun to run.
  EXPECT_NE(Text(On("Top/Info2")), fullTime);
  EXPECT_TRUE(Fight().hasZombie());
}

TEST_F(NightPanelTest, TheFirstNightWaitsForItsWalkthroughWhateverIsPressed) {
  // With the flag cleared, the walkthrough comes before the countdown.
  PersistentData::SetBool(kNightGuideDoneKey, false);
  EnterNight();
  EventCount starts(Game().OnGameStartHandler);
  // In each of the four steps, 4.5 s is long enough for an unblocked countdown to show its number.
  // Escape and a tap on the field must not move things on; only the next button does.
  for (int step = 0; step < 4; ++step) {
    Key("escape");
    TapAt({400, 100});
    Wait(4.5f);
    EXPECT_FALSE(IsShown(On("EnterTipNum")));
    Tap("GuidePanel/ShowPanel/NextButton");
  }
  EXPECT_TRUE(PersistentData::GetBool(kNightGuideDoneKey));
  Wait(5);
  EXPECT_EQ(starts(), 1);
}

TEST_F(NightPanelTest, HintsComeOnTheirDayAndEndByTimeOrByUse) {
  // Gives the prop list a first row, which the prop hint needs as its control.
  Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(kJumpLeads.Key()), 1);
  EnterQuietFight();
  EXPECT_FALSE(IsShown(On("GuideSpeed")));
  // Using the control a hint belongs to ends the hint and stores it as seen. Escape then closes
  // the popup that the tap opened, and kSlide lets it leave before the next hint is checked.
  for (const auto& [hint, control] :
       {std::pair(SK_GuideHouse, "BuildList/1"), std::pair(SK_GuideProp, "PropList/Viewport/Content/#0")}) {
    EXPECT_TRUE(IsShown(On(hint)));
    Tap(On(control));
    EXPECT_FALSE(IsShown(On(hint)));
    EXPECT_TRUE(PersistentData::GetBool(hint));
    Key("escape");
    Wait(kSlide);
  }
  // This hint is left untouched, so its disappearance can only come from the time limit. The extra
  // 0.1 s keeps the check off the exact moment.
  WaitFor(On("GuideZhanShu"));
  Wait(Global(kHintDuration) + 0.1f);
  EXPECT_FALSE(IsShown(On("GuideZhanShu")));
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideZhanShu));

  Survivor().Controller()->Kill();
  WaitFor(On("GuidePause"));
  Tap(On("PauseButton"));
  EXPECT_TRUE(PersistentData::GetBool(SK_GuidePause));
}

TEST_F(NightPanelTest, TheSpeedGoesRoundItsStoredSteps) {
  // The speed hint is absent on the first night, so one night has to pass before it can be
  // expected.
  PassNight();
  PersistentData::SetInt(kBattleSpeedKey, 2);
  EnterQuietFight();
  EXPECT_EQ(Text(On("SpeedTip")), "x2.0");
  EXPECT_TRUE(IsShown(On("GuideSpeed")));
  // The stored step is an index: 2 reads x2.0. The first tap therefore wraps round to x1.0, and
  // two more lead through x1.5 back to x2.0.
  for (const auto& [label, speed] : {std::pair("x1.0", 1.0f), {"x1.5", 1.5f}, {"x2.0", 2.0f}}) {
    Tap(On("SpeedTip"));
    EXPECT_EQ(Text(On("SpeedTip")), label);
    EXPECT_EQ(Time().Scale(), speed);
  }
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideSpeed));
}

TEST_F(NightPanelTest, ALostNightOpensTheLossScreenAndARetryKeepsTheSpeed) {
  PersistentData::SetInt(kBattleSpeedKey, 2);
  EnterQuietFight();
  // Leaves a skill popup open when the house falls, to show at the end that the retry does not
  // bring it back.
  Tap(On("BuildList/1"));
  Plot(kMainHouse).Kill();
  WaitFor("FailModal", 60);
  // Escape must not dismiss the loss screen, since BuyRetry still needs its button.
  Key("escape");
  BuyRetry();
  WaitUntil([] { return !HasModal(); });
  EXPECT_EQ(Time().Scale(), 2);
  EXPECT_FALSE(IsShown(On("BuildUse")));
}

TEST_F(NightPanelTest, AHouseThatFallsWithTheLastZombieIsALossThatARetryTurnsIntoAWin) {
  PersistentData::SetInt(kBattleSpeedKey, 2);
  EnterQuietFight();
  Plot(kMainHouse).Kill();
  WaitFor("FailModal", 60);
  // The end of the zombies is reported while the loss screen is already up. The loss keeps
  // priority: no summary opens and time stays at 0 until the retry is paid for.
  Fight().SetGenZombieFinish();
  EXPECT_FALSE(Find("NightEndModal2"));
  EXPECT_EQ(Time().Scale(), 0);

  BuyRetry();
  WaitFor("NightEndModal2");
  Wait(1);
  // The summary runs at normal speed although the stored step stands for x2.0.
  EXPECT_EQ(Time().Scale(), 1);
  Tap("NightEndModal2/Content/Bottom/OkBtn");
  WaitFor("ZiMuModal");
}

TEST_F(NightPanelTest, EscapeClosesOneThingAtATimeAndNeverResumes) {
  EnterQuietFight();
  TapAndSettle(On("BuildList/1"));
  // With a popup open, escape closes just that and gives time back; the missing exit button shows
  // that no pause began.
  Key("escape");
  Wait(kSlide);
  EXPECT_FALSE(IsShown(On("BuildUse")));
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_FALSE(IsShown(On("ExitBtn")));

  Tap(On("BuildList/2"));
  Wait(kSlide);
  // This time a single escape leads to the pause, as the exit button can be tapped right after it.
  Key("escape");
  Tap(On("ExitBtn/Image"));
  EXPECT_EQ(Tip(), "") << "the pause has frozen it over the question";
  // The first escape takes the question away and the second finds nothing left to close. Time
  // stays at 0, because leaving the pause takes the resume button.
  Key("escape");
  EXPECT_FALSE(velkaro::Canvas().HasSharedDialog());
  Key("escape");
  EXPECT_EQ(Time().Scale(), 0);

  TapAndSettle(On("ResumeButton"));
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_FALSE(IsShown(On("PauseTip")));
  EXPECT_FALSE(IsShown(On("ExitBtn")));
}

TEST_F(NightPanelTest, EscapePutsASurvivorsTacticsCardAwayInsteadOfPausingUnderIt) {
  EnterQuietFight();
  TapAndSettle(Portrait(Survivor()));
  ASSERT_TRUE(IsShown(On("ZhanShu")));
  EXPECT_LT(Time().Scale(), 1);
  // The card had slowed time, so the first escape must both remove it and restore the scale to 1.
  // The second one, with nothing open, pauses.
  Key("escape");
  Wait(kSlide);
  EXPECT_FALSE(IsShown(On("ZhanShu")));
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_FALSE(IsShown(On("PauseTip")));
  Key("escape");
  EXPECT_EQ(Time().Scale(), 0);
}

TEST_F(NightPanelTest, LeavingSavesNothingAndLetsTimeRunAgain) {
  EnterQuietFight();
  // The saved string is taken before the food is added, so an equal string afterwards proves that
  // the change in memory was not written on leaving.
  const std::string saved = PersistentData::GetString(kSavedRunKey);
  Camp().Warehouse().AddItem(InventoryItem::GenFoodItem(), 5);
  Tap(On("PauseButton"));
  Tap(On("ExitBtn/Image"));
  Tap("Dialog/Content/DestroyBtn");
  WaitForScene("Enter");
  // The pause had set the scale to 0, and a scale carried over would leave the next scene standing
  // still.
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_EQ(PersistentData::GetString(kSavedRunKey), saved);
}

TEST_F(NightPanelTest, EscapeDoesNotFreezeTheFadeIntoTheNight) {
  EnterCamp();
  ChangePanel::Begin({Owner::Forever(), [] {
                        Camp().DayState().SetDayState(CampDayStateEnum::Night);
                        velkaro::Canvas().ShowPanel("NightPanel");
                      }});
  WaitFor("NightPanel");
  // The veil is still fading when the panel appears. A pause here would stop the fade and leave
  // ChangePanel on screen after the second.
  Key("escape");
  Wait(1);
  EXPECT_FALSE(IsShown("ChangePanel"));
}

TEST_F(NightPanelTest, NoKeyPausesTheFadeIntoTheNight) {
  EnterCamp();
  ChangePanel::Begin({Owner::Forever(), [] {
                        Camp().DayState().SetDayState(CampDayStateEnum::Night);
                        velkaro::Canvas().ShowPanel("NightPanel");
                      }});
  WaitFor("NightPanel");
  // The veil takes the tap, but the keyboard presses what lies under the cursor.
  TapAt(At(On("PauseButton")).Get<Widget>().VisibleRect().Center());
  // Without the veil still up, the key press below would prove nothing.
  ASSERT_TRUE(IsShown("ChangePanel"));
  Key("return");
  Wait(1);
  EXPECT_FALSE(IsShown("ChangePanel"));
  EXPECT_EQ(Time().Scale(), 1);
}

// Before the fight the lists of props and buildings wait beside the screen: the pad steps to none of their
// rows, which would leave the cursor at the edge pointing at nothing, until they have slid in.
TEST_F(NightPanelTest, ThePadStepsToTheListsOnlyOnceTheyHaveSlidIn) {
  Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(kJumpLeads.Key()), 1);
  EnterNight();
  Wait(0.5f);
  // Makes one pad step to the right from the given point and returns where the cursor ends.
  const auto stepRight = [this](Vec2 from) {
    // The mouse first takes over where the pad left the cursor.
    MoveTo(from + Vec2(10));
    MoveTo(from);
    Press(PadButton::Right);
    return velkaro::Canvas().ShouBingOpMark().Position();
  };
  // A cursor pushed to the border would stand Edge() away from it; stopping more than one unit
  // short shows it was not driven there.
  const float edge = Scene().FindFirst<GamepadCursor>()->Edge();
  EXPECT_LT(stepRight({1750, 600}).x, Screen().Size().x - edge - 1);

  // Long enough for the countdown to end and the list to arrive. The same step from the same point
  // now lands on the row's centre.
  Wait(8);
  ASSERT_TRUE(IsShown(On("PropList")));
  EXPECT_LT(Distance(stepRight({1750, 600}), MyHelper::CenterPos(At(On("PropList/Viewport/Content/#0")))), 1);
}

// The screen takes the taps on the field and hands those on a chest over to it, and so does Enter.
TEST_F(NightPanelTest, EnterOnAChestSendsSomebodyAsATapDoes) {
  EnterQuietFight();
  const Chest& chest = DropChest({6, 2});
  MoveTo(Camera::ToScreen(chest.Position()));
  Key("return");
  Frames(3);
  EXPECT_FALSE(chest.IsIdle());
}

TEST_F(NightPanelTest, NothingPausesWhileTheLastChestsOpen) {
  EnterQuietFight();
  DropChest({6, 2});
  Hover(On("PauseButton"));
  // The position is read in advance and tapped as a bare point, so the tap does not depend on the
  // button still being there.
  const Vec2 pauseButton = At(On("PauseButton")).Position();
  // A chest is still on the field, so the summary must hold back; the assertion makes sure that
  // the keys below fall into that gap.
  Fight().SetGenZombieFinish();
  ASSERT_FALSE(HasModal());
  Key("escape");
  TapAt(pauseButton);
  EXPECT_EQ(Time().Scale(), 1);
  EXPECT_THAT(Tree(), HasSubstr("open by themselves"));
  WaitFor("NightEndModal2");
  // The night is over, and what it said goes with it.
  EXPECT_THAT(Tree(), Not(HasSubstr("open by themselves")));
}

// With no chest left, nothing else stood over the summary: a failed save told just before is still read.
TEST_F(NightPanelTest, AFailedSaveToldAsTheLastZombieFallsStaysOverTheSummary) {
  EnterQuietFight();
  BlockSaves();
  // Changing the speed triggers a save, which fails while saves are blocked and raises the
  // message.
  Tap(On("SpeedTip"));
  Wait(0.5f);
  ASSERT_THAT(Tree(), HasSubstr("could not be saved"));
  Fight().SetGenZombieFinish();
  WaitFor("NightEndModal2");
  UnblockSaves();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("Cannot save")));
  EXPECT_THAT(Tree(), HasSubstr("could not be saved"));
}

TEST_F(NightPanelTest, TheBossBannerComesDownAndLeaves) {
  EnterQuietFight();
  Game().NotifyGenZombieBoss();
  Wait(2);
  EXPECT_TRUE(IsShown(On("EnterTipBoss")));
  Wait(1);
  // IsActive asks more than IsShown: the banner must be switched off, not merely out of view.
  EXPECT_FALSE(At(On("EnterTipBoss")).IsActive());
}

TEST_F(NightPanelTest, TheTacticsButtonExplainsAndFiveQuickTapsFlipTheDamageSwitch) {
  EnterQuietFight();
  // The taps follow without a wait, because the switch counts quick ones. Four give only the
  // explanation, and the fifth turns the damage text on.
  for (int tap = 0; tap < 4; ++tap) Tap(On("ZhanShuBtn"));
  EXPECT_EQ(Text("UiTip"), Translate(TextId{"899"}));
  EXPECT_FALSE(FightData::Instance().IsShowDamageText);
  Tap(On("ZhanShuBtn"));
  EXPECT_TRUE(FightData::Instance().IsShowDamageText);
}

}  // namespace
}  // namespace velkaro
