/*
 * Times two looping effects by waiting and sampling: the blinking warning and the talent burst.
 */
#include "engine/anim/skeleton.h"
#include "engine/ui/widget.h"
#include "support/ui_test.h"
#include "ui/framework/blink_warning_view.h"

namespace velkaro {
namespace {

using WarningsAndBurstsTest = UiTest;

TEST_F(WarningsAndBurstsTest, TwoBlinksRiseAndFallTwice) {
  BlinkWarningView::Show(2);
  // Sampled at 0.3, 0.6 and 0.9 s: peak, trough, peak.
  for (const float opacity : {1.0f, 0.0f, 1.0f}) {
    Wait(0.3f);
    EXPECT_NEAR(At("BlinkWarning").Get<Widget>().Opacity(), opacity, 0.2f);
  }
  Wait(0.35f);
  EXPECT_FALSE(Find("BlinkWarning"));
}

TEST_F(WarningsAndBurstsTest, ABurstReplaysEveryTwoSecondsFromWhenItWasLastShown) {
  Object& burst = OnCanvas("<TalentBurst/>");
  Wait(1);
  burst.SetActive(false);
  burst.SetActive(true);
  Wait(1.9f);
  EXPECT_TRUE(burst.Get<Skeleton>().Current()->IsComplete());
  // Now 2.2 s after the reactivation, so a replay begun at 2 s stands at 0.2.
  Wait(0.3f);
  EXPECT_NEAR(burst.Get<Skeleton>().Current()->Time(), 0.2f, 0.05f);
}

}  // namespace
}  // namespace velkaro
