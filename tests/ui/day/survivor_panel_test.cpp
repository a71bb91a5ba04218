/*
 * Tests the row of portraits at the bottom of the day: the badges on each portrait, the width of
 * the strip and the infection hint that points at one of them. The tests write survivor fields
 * directly and then call a Notify method of Game, which makes the strip redraw. The hint has to
 * follow its portrait through rebuilds, and it counts as seen after a tap or after its full time
 * on a visible panel.
 */
#include "day_fixture.h"
#include "engine/app/screen.h"
#include "engine/ui/image.h"

namespace velkaro {
namespace {

const std::string kStrip = "DayPanel/Bottom/SurvivorPanel";
const std::string kHint = kStrip + "/GuideGanRan";

class SurvivorPanelTest : public DayTest {
 protected:
  Object& Item(size_t index) const {
    return At(kStrip + "/SurvivorList/Viewport/Content/" + Survivor(index).Id());
  }
  float StripWidth() const { return At(kStrip + "/SurvivorList").Get<Widget>().Width(); }
  // The hint must sit 100 units above the infection mark of that portrait, to within one unit. The
  // portrait is looked up by id each time, since rows can be rebuilt.
  bool HintPointsAt(size_t index) const {
    return At(kHint).IsActive() &&
           Distance(At(kHint).Position(), Item(index).Child("GanRan").Position() + Vec2(0, 100)) < 1;
  }
};

TEST_F(SurvivorPanelTest, APortraitShowsTheErrandAndTheInfection) {
  using enum SurvivorWorkStateEnum;
  const std::pair<SurvivorWorkStateEnum, std::string> errands[] = {
      {GO_OUT, "TanSuo"},   {RENTI_SHIYAN, "ShiYan"}, {PEIXUN, "PeiXun"}, {SHENGHUA, "ShengHua"},
      {ZhiLiao, "ZhiLiao"}, {BUSY, "Busy"},           {REST, ""},         {IN_HOUSE, ""}};
  EnterDay();
  for (const auto& [state, shown] : errands) {
    Survivor(0).WorkState = state;
    Game().NotifySurvivorWeaponChange(Survivor(0));
    for (const auto& [other, badge] : errands) {
      // REST and IN_HOUSE have no badge of their own. For them, every named badge must be off.
      if (badge.empty()) continue;
      EXPECT_EQ(Item(0).Child(badge).IsActive(), badge == shown) << badge;
    }
  }
  EXPECT_FALSE(Item(0).Child("Warning").IsActive() || Item(0).Child("GanRan/Full").IsActive());

  Survivor(0).ganRanDu = 1;
  Game().NotifySurvivorShengHuaChange(Survivor(0));
  EXPECT_EQ(Item(0).Get<Image>("GanRan/Progress").Fill(), 1);
  EXPECT_TRUE(Item(0).Child("Warning").IsActive() && Item(0).Child("GanRan/Full").IsActive());
  EXPECT_FALSE(Item(0).Child("Health").IsActive());
}

TEST_F(SurvivorPanelTest, TheStripGrowsUntilItMustScroll) {
  EnterDay();
  EXPECT_EQ(StripWidth(), 144 + 28);
  Recruit(kDoctorRole)->SetIsDead(true);
  Game().NotifySurvivorChange();
  EXPECT_EQ(RowNames(kStrip + "/SurvivorList").size(), 1u);
  // A portrait takes 144, each gap 2 and the ends 28 together. The dead recruit gets no row but
  // still counts towards the width, which makes it 318.
  EXPECT_EQ(StripWidth(), 2 * 144 + 2 + 28);

  for (int i = 0; i < 8; ++i) Recruit(kDoctorRole);
  // Ten survivors would need 1486 units, more than the 908 left beside the other 1012, so the
  // strip stops growing. Even the 1388 of the wider screen are too few.
  EXPECT_EQ(StripWidth(), 1920 - 1012);
  Screen().SetActualSize({2400, 1080});
  EXPECT_EQ(StripWidth(), 2400 - 1012);

  Screen().SetActualSize({1920, 1080});
  Survivor(9).isNew = true;
  Game().NotifySurvivorChange();
  EXPECT_TRUE(Item(9).Child("IsNew").IsActive());
  Tap(Item(9));
  EXPECT_FALSE(Survivor(9).isNew || Item(9).Child("IsNew").IsActive());
}

TEST_F(SurvivorPanelTest, TheInfectionHintSurvivesRebuildsAndGoesWithAnyTap) {
  Recruit(kDoctorRole);
  Recruit(kThiefRole);
  EnterDay();
  EXPECT_FALSE(At(kHint).IsActive());
  Survivor(1).ganRanDu = Survivor(2).ganRanDu = 0.5f;
  Game().NotifySurvivorChange();
  // Recruiting rebuilds the strip while the hint is up. It must still point at the first of the
  // two infected.
  Recruit(kFarmerRole);
  Frames(2);
  EXPECT_TRUE(HintPointsAt(1));

  // The tapped portrait is not the one the hint points at; any tap dismisses it and marks it seen.
  Tap(Item(0));
  EXPECT_FALSE(At(kHint).IsActive());
  EXPECT_TRUE(IsSeen(SK_GuideGanRan));
}

TEST_F(SurvivorPanelTest, TheInfectionHintLeavesUnseenWhenNobodyIsInfectedAnyMore) {
  Survivor(0).ganRanDu = 0.6f;
  EnterDay();
  ASSERT_TRUE(HintPointsAt(0));
  Survivor(0).ganRanDu = 0;
  Game().NotifySurvivorChange();
  EXPECT_FALSE(At(kHint).IsActive());
  // Long enough for the hint's own time to run out, which must not mark it seen once it has been
  // withdrawn.
  Wait(GlobalSeconds(kHintDuration) + 1);
  EXPECT_FALSE(IsSeen(SK_GuideGanRan));
}

TEST_F(SurvivorPanelTest, TheInfectionHintWaitsUntilTheStripCanBeSeen) {
  EnterDay();
  Ui().ClosePanel();
  Survivor(0).ganRanDu = 0.6f;
  Game().NotifySurvivorChange();
  // The hint's time must not run while the panel is closed. Otherwise it would be used up before
  // the player sees it.
  Wait(GlobalSeconds(kHintDuration) + 1);
  for (int morning = 0; morning < 2; ++morning) {
    Ui().ShowPanel("DayPanel");
    Wait(1);
    EXPECT_TRUE(HintPointsAt(0));
    EXPECT_FALSE(IsSeen(SK_GuideGanRan));
  }

  Wait(GlobalSeconds(kHintDuration));
  EXPECT_TRUE(IsSeen(SK_GuideGanRan));
  // The survivor is still infected, but a hint that was seen does not come back.
  Game().NotifySurvivorChange();
  EXPECT_FALSE(At(kHint).IsActive());
}

}  // namespace
}  // namespace velkaro
