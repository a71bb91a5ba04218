#include <algorithm>
#include <limits>

#include "app/persistent_data.h"
#include "camp/game_manager.h"
#include "engine/app/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "night/fight_manager.h"
#include "support/battle_test.h"
#include "ui/day/guide/guide_steps.h"
#include "ui/framework/canvas_ui.h"
#include "ui/night/morning/zi_mu_modal.h"

namespace velkaro {
namespace {

constexpr std::string_view kNext = "GuidePanel/ShowPanel/NextButton";
constexpr std::string_view kHands[] = {"GuidePanel/ShowPanel/Hand", "GuidePanel/ShowPanel/Hand2"};
// From a hand's anchor to the tip of its finger.
constexpr float kFinger = 50;

// The walkthroughs over the real screens, at the narrowest, the usual and the widest of them.
class WalkthroughRouteTest : public BattleTest, public testing::WithParamInterface<Vec2> {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    Screen().SetActualSize(GetParam());
  }
  // As an impatient player would: trying Escape and whatever is lit up, and tapping twice.
  void PassSteps(std::span<const GuideStep> steps) {
    for (const GuideStep& step : steps) {
      WaitUntil([this] { return IsShown(kNext) && At(kNext).Get<Button>().IsInteractable(); });
      for (size_t i = 0; i < step.handReaches.size(); ++i)
        EXPECT_LT(NearestTip(kHands[i], step.elements[i]), kFinger + 10) << step.elements[i];
      Key("escape");
      for (const std::string_view element : step.elements) {
        EXPECT_TRUE(At(element).IsActive()) << element;
        TapAt(At(element).Get<Widget>().WorldRect().Center());
      }
      ASSERT_EQ(velkaro::Canvas().TopWindow(), &At("GuidePanel"));
      const Vec2 next = At(kNext).Position();
      TapAt(next);
      TapAt(next);
    }
  }
  // How near the tip of the hand comes to the part that it points at, over a whole stroke.
  float NearestTip(std::string_view hand, std::string_view element) {
    const Rect target = At(element).Get<Widget>().WorldRect();
    float nearest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 130; ++frame, Frames()) {
      const Vec2 tip = At(hand).Position() + Rotated({kFinger, 0}, At(hand).Rotation());
      nearest = std::min(nearest, Distance(tip, glm::clamp(tip, target.min, target.max)));
    }
    return nearest;
  }
};

TEST_P(WalkthroughRouteTest, TheFirstMorningLeadsThroughItToTheRations) {
  EnterCamp();
  velkaro::Canvas().ShowModal<ZiMuModal>().SetFromStart();
  Frames();
  Tap(WaitFor("ZiMuModal/EnterBtn"));
  Tap(WaitFor("GuidePanel/StartTipPanel/OkButton"));
  PassSteps(DayGuideSteps());
  EXPECT_FALSE(PersistentData::GetBool(kDayGuideDoneKey));

  const Vec2 ok = WaitFor("GuidePanel/EndTipPanel/OkButton").Position();
  TapAt(ok);
  TapAt(ok);
  Wait(1);
  EXPECT_TRUE(IsShown("ZiMuFenPeiModal"));
  EXPECT_TRUE(PersistentData::GetBool(kDayGuideDoneKey));
}

TEST_P(WalkthroughRouteTest, TheFirstNightWaitsForItAndThenBegins) {
  EnterCamp();
  BeginNightOnScreen();
  Wait(15);
  EXPECT_FALSE(Fight().hasZombie());
  PassSteps(NightGuideSteps());
  EXPECT_TRUE(PersistentData::GetBool(kNightGuideDoneKey));
  WaitUntil([] { return Fight().hasZombie(); });
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkthroughRouteTest,
                         testing::Values(Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{2400, 1080}),
                         [](const testing::TestParamInfo<Vec2>& info) {
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace velkaro
