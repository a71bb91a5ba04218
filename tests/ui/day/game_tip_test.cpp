/*
 * Goes from the tip panel through a single morning news into the day, although escape is pressed
 * and OK is tapped twice.
 */
#include "day_fixture.h"
#include "ui/night/morning/zi_mu_modal.h"

namespace velkaro {
namespace {

using GameTipTest = DayTest;

TEST_F(GameTipTest, LeadsThroughOneMorningNewsIntoTheDay) {
  EnterCamp();
  Camp().AddReport(ReportId::kOrdinaryNight);
  Ui().ShowPanel("GameTipPanel");
  Key("escape");
  // Read before the first tap, since the button may be gone by the second.
  const Vec2 ok = At("GameTipPanel/Content/OkBtn").Position();
  TapAt(ok);
  TapAt(ok);
  Tap(WaitFor("ZiMuModal/EnterBtn"));

  WaitFor("DayPanel");
  EXPECT_FALSE(At("GameTipPanel").IsActive() || Ui().HasModal<ZiMuModal>());
  EXPECT_FALSE(Camp().IsNight());
}

}  // namespace
}  // namespace velkaro
