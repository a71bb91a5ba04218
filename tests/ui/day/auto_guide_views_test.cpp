/*
 * Checks a hint that comes after a delay and goes after a display time, on a bare screen built
 * from markup. The fixture sets those to 2 and 4 seconds, and each case schedules the hint before
 * it lets time pass.
 */
#include "ui/day/guide/auto_guide_views.h"

#include "app/persistent_data.h"
#include "config/global_keys.h"
#include "support/ui_test.h"

namespace velkaro {
namespace {

class TimedHintTest : public UiTest {
 protected:
  TimedHintTest() {
    SetGlobal(kTacticHintDelay, "2");
    SetGlobal(kHintDuration, "4");
  }

  static bool IsSeen() { return PersistentData::GetBool(SK_GuideZhanShu); }
  AutoShowGuideView& Schedule() {
    return _hint.Get<AutoShowGuideView>().Set(kTacticHintDelay, SK_GuideZhanShu);
  }

  Object& _screen = OnCanvas(R"(
      <Screen><Hint name="Hint" behaviour="AutoShowGuideView AutoFinishGuideView" text="907"/></Screen>)");
  Object& _hint = _screen.Child("Hint");
};

TEST_F(TimedHintTest, ComesAndGoesInGameTimeAndOnlyThenCountsAsSeen) {
  Schedule().SetDelayHideGlobalConfigKey(kHintDuration);
  Time().SetScale(2);
  // At double speed the 2 s delay is over after 1 s of waiting, between this check and the next.
  Wait(0.9f);
  EXPECT_FALSE(_hint.IsActive());
  Wait(0.2f);
  EXPECT_TRUE(_hint.IsActive());

  Time().SetScale(0);
  Wait(5);
  Time().SetScale(2);
  // Shown for at least 1.8 of its 2 s; the pause added nothing.
  Wait(1.8f);
  EXPECT_TRUE(_hint.IsActive());
  EXPECT_FALSE(IsSeen());
  Wait(0.2f);
  EXPECT_FALSE(_hint.IsActive());

  Restart();
  EXPECT_TRUE(IsSeen());
}

TEST_F(TimedHintTest, StaysWithoutADisplayTime) {
  Schedule();
  Wait(10);
  EXPECT_TRUE(_hint.IsActive());
  EXPECT_FALSE(IsSeen());
}

TEST_F(TimedHintTest, NeverComesIfThePlayerHasFoundOutMeanwhile) {
  Schedule();
  PersistentData::SetBool(SK_GuideZhanShu, true);
  Wait(3);
  EXPECT_FALSE(_hint.IsActive());
}

TEST_F(TimedHintTest, IsNotLeftStandingOnAScreenThatWasHiddenBeforeOrWhileItShowed) {
  // 1 s falls within the delay, 3 s within the showing, which lasts from 2 s to 6 s.
  for (const float hiddenAfter : {1.0f, 3.0f}) {
    Schedule().SetDelayHideGlobalConfigKey(kHintDuration);
    Wait(hiddenAfter);
    _screen.SetActive(false);
    Wait(10);
    _screen.SetActive(true);
    EXPECT_FALSE(_hint.IsActive()) << hiddenAfter;
    EXPECT_FALSE(IsSeen()) << hiddenAfter;
  }
}

}  // namespace
}  // namespace velkaro
