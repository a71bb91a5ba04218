/*
 * Checks the strip of survivor portraits: who stands on it, how wounds and status icons appear,
 * and whether far portraits can be reached in a large camp. Recruits join before the night is
 * entered, and the tests then compare world rectangles of portraits, viewport and rail. With few
 * portraits the rail ends just behind the last one; with many it fills the strip and the portraits
 * scroll inside it.
 */
#include "engine/app/screen.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/survivors/survivor_manager.h"
#include "night_fixture.h"
#include "rules/damage_context.h"

namespace velkaro {
namespace {

class NightStripTest : public NightScreenTest {
 protected:
  // Gives the width of the filled part, not a share of health, so a caller needs the width at full
  // health to compare it with.
  float BarWidth(const SurvivorInst& who) const {
    return At(Portrait(who, "/Health/Value")).Get<Widget>().Width();
  }
  Rect Rail() const { return At(On("SurvivorList/Rail")).Get<Widget>().WorldRect(); }
};

TEST_F(NightStripTest, FightersStartAtFullHealthAndShowTheirWounds) {
  // A resting survivor does not fight, so no portrait may appear for this one.
  Recruit(kFarmerRole)->WorkState = SurvivorWorkStateEnum::REST;
  // The wound is set before the night; entering must bring the fighter back to full starting
  // health.
  Survivor().SetHealth(1);
  EnterNight();
  EXPECT_FALSE(Find(Portrait(Survivor(1))));
  EXPECT_EQ(Survivor().Health(), Survivor().FinalInitHealth());
  const float full = BarWidth(Survivor());

  // Waits out the countdown, so that the blow falls during the fight.
  Wait(4.5f);
  Survivor().Controller()->OnDamage(
      DamageContext(nullptr, Survivor().Shared(), static_cast<float>(Survivor().Health() / 2)));
  EXPECT_NEAR(BarWidth(Survivor()), full / 2, 2);
  // The blink is visible 0.3 s after the blow and switched off again by 0.7 s.
  Wait(0.3f);
  EXPECT_TRUE(IsShown(Portrait(Survivor(), "/Blink")));
  Wait(0.4f);
  EXPECT_FALSE(At(Portrait(Survivor(), "/Blink")).IsActive());
}

TEST_F(NightStripTest, TheFallenLeaveAndHelpersJoinWithoutCostingATacticIcon) {
  Recruit(kFarmerRole);
  Erect(kRadioStation);
  EnterQuietFight();
  // The tactic is given before the strip changes, so its icon has to survive one portrait leaving
  // and another joining.
  Survivor().AddZhanShu(kGroupMoveTactic, true);
  Survivor(1).Controller()->Kill();
  WaitUntil([this] { return !Find(Portrait(Survivor(1))); });
  const SurvivorPtr helper = SurvivorManager::Instance().AddHelpSurvivor(*Camp().DiantaiBuild(), 0);

  EXPECT_TRUE(Shows(Portrait(Survivor(), "/StatusList/Content/#0/Icon"), "InventoryIcon/zs4"));
  EXPECT_TRUE(IsShown(Portrait(*helper, "/BgBlue")));
  TapAndSettle(Portrait(*helper));
  // A helper's portrait has a blue background and, unlike a camp member's, opens no tactics card.
  EXPECT_FALSE(IsShown(On("ZhanShu")));
}

TEST_F(NightStripTest, ThreeIconsPassToAndFroAndOneStandsInTheMiddle) {
  EnterQuietFight();
  const Object& view = At(Portrait(Survivor(), "/StatusList"));
  const Widget& row = view.Get<Widget>("Content");
  // The window stays where it is and is measured once, while the row moves and is measured anew at
  // each check.
  const Rect window = view.Get<Widget>().WorldRect();
  SetStatus(Survivor(), EffectFightStatusEnum::LiuXue, true);
  SetStatus(Survivor(), EffectFightStatusEnum::PoFang, true);
  Survivor().AddZhanShu(kGroupMoveTactic, true);
  EXPECT_TRUE(Shows(Portrait(Survivor(), "/StatusList/Content/#0/Icon"), "InventoryIcon/39"));
  // Three icons are wider than the window, so the row travels: its right end meets the window's
  // first, and 1.5 s later the left ends meet.
  Wait(1.25f);
  EXPECT_NEAR(row.WorldRect().max.x, window.max.x, 0.1);
  Wait(1.5f);
  EXPECT_NEAR(row.WorldRect().min.x, window.min.x, 0.1);

  // Two statuses end and the tactic's icon remains; a single icon fits, so it must rest in the
  // centre.
  SetStatus(Survivor(), EffectFightStatusEnum::LiuXue, false);
  SetStatus(Survivor(), EffectFightStatusEnum::PoFang, false);
  Wait(1);
  EXPECT_EQ(row.Self().ChildCount(), 1);
  EXPECT_NEAR(row.WorldRect().Center().x, window.Center().x, 0.1);
}

TEST_F(NightStripTest, TheLastOfALargeCampIsInReachAndTheirCardStaysOnScreen) {
  while (Camp().Survivors().size() < 14) Recruit(kFarmerRole);
  EnterQuietFight();
  // Index 13 is the last of 14 survivors, and its portrait must be reachable and open the right
  // card.
  TapAndSettle(Portrait(Survivor(13)));
  EXPECT_EQ(Text(On("ZhanShu/Mask/Content/Name")), Survivor(13).NickNameLocalization());
  EXPECT_THAT(Flaws(&At(On("ZhanShu"))), testing::IsEmpty());
}

TEST_F(NightStripTest, TheRailEndsWithTheFewPortraitsThatFit) {
  Recruit(kFarmerRole);
  EnterQuietFight();
  const Rect rail = Rail();
  EXPECT_LT(rail.min.x, At(Portrait(Survivor())).Get<Widget>().WorldRect().min.x);
  const float lastEnd = At(Portrait(Survivor(1))).Get<Widget>().WorldRect().max.x;
  EXPECT_GT(rail.max.x, lastEnd);
  // The rail ends behind the last portrait by less than 40: with that portrait ending at 300, it
  // must end between 300 and 340.
  EXPECT_LT(rail.max.x, lastEnd + 40);
}

TEST_F(NightStripTest, ALargeCampScrollsWithinTheEndsOfTheRail) {
  while (Camp().Survivors().size() < 14) Recruit(kFarmerRole);
  // The wide screen is set before the night opens, and even there 14 portraits do not fit.
  Screen().SetActualSize({2400, 1080});
  EnterQuietFight();
  const Rect strip = At(On("SurvivorList")).Get<Widget>().WorldRect();
  const Rect window = At(On("SurvivorList/Viewport")).Get<Widget>().WorldRect();
  EXPECT_FLOAT_EQ(Rail().min.x, strip.min.x);
  EXPECT_FLOAT_EQ(Rail().max.x, strip.max.x);
  // The viewport keeps more than 20 units clear at both ends, so portraits scroll out of sight
  // before they reach the ends of the rail.
  EXPECT_GT(window.min.x, Rail().min.x + 20);
  EXPECT_LT(window.max.x, Rail().max.x - 20);
  // Proves that the strip really overflows; otherwise the checks above would say nothing about
  // scrolling.
  EXPECT_GT(At(Portrait(Survivor(13))).Get<Widget>().WorldRect().max.x, window.max.x);
}

TEST_F(NightStripTest, ATappedPortraitAtTheFarEndIsWhollyInsideTheRail) {
  while (Camp().Survivors().size() < 12) Recruit(kFarmerRole);
  EnterQuietFight();
  TapAndSettle(Portrait(Survivor(11)));
  // Being tapped is not enough: the portrait's right end may not stay cut off by the viewport.
  EXPECT_LE(At(Portrait(Survivor(11))).Get<Widget>().WorldRect().max.x,
            At(On("SurvivorList/Viewport")).Get<Widget>().WorldRect().max.x);
}

// The wheel and the finger bring the far portrait out from under the strip's padding before they tap it, as
// a player does.
class NightStripDeviceTest : public NightStripTest, public testing::WithParamInterface<InputDevice> {};

TEST_P(NightStripDeviceTest, ScrollsTheFarPortraitOutFromUnderThePadding) {
  while (Camp().Survivors().size() < 12) Recruit(kFarmerRole);
  EnterQuietFight();
  SetInputDevice(GetParam());
  TapAndSettle(Portrait(Survivor(11)));
  // Growing the viewport by half a unit forgives rounding in the scroll position.
  EXPECT_TRUE(At(On("SurvivorList/Viewport"))
                  .Get<Widget>()
                  .WorldRect()
                  .Grown(0.5f)
                  .Contains(At(Portrait(Survivor(11))).Get<Widget>().WorldRect()));
  EXPECT_TRUE(IsShown(On("ZhanShu")));
}

// The empty prefix leaves the suite's name as it is, with the device's name added behind the
// test's.
INSTANTIATE_TEST_SUITE_P(, NightStripDeviceTest, testing::Values(InputDevice::Mouse, InputDevice::Touch),
                         [](const testing::TestParamInfo<InputDevice>& info) {
                           // GoogleTest requires unique names, so a third device would need a name
                           // of its own here and could not fall through to Touch.
                           return info.param == InputDevice::Mouse ? "Mouse" : "Touch";
                         });

}  // namespace
}  // namespace velkaro
