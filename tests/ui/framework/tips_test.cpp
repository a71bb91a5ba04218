/*
 * Shows the different kinds of tips and checks where they stand, how long they last and what makes
 * them go. The fixture reads the single "UiTip" by name, and Settled waits until a tip has
 * finished coming up before it measures it. Game time is stopped in some tests to tell tips that
 * run in real time from those that wait out a pause.
 */
#include "engine/app/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/ui_test.h"
#include "ui/framework/tip_dialog2.h"
#include "ui/framework/tip_ui.h"
#include "ui/framework/tip_view.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"181"};
constexpr Vec2 kMiddle{960, 540};

using testing::ElementsAre;
using testing::UnorderedElementsAre;

MATCHER_P(IsAt, point, "") { return Distance(arg, point) < 0.1f; }

class TipsTest : public UiTest {
 protected:
  float Opacity() { return At("UiTip").Get<Widget>().Opacity(); }
  Rect Settled(std::string_view path) {
    Wait(0.3f);
    return At(path).Get<Widget>().WorldRect();
  }
  // Each call replaces the tip of the call before, so a test can place the same tip in many ways
  // in a row.
  Rect Place(const UITipParam& param) {
    Ui().ShowTip(param);
    return Settled("UiTip");
  }
};

TEST_F(TipsTest, AToastRunsThroughAPauseAndTheNextOneStartsAfresh) {
  Time().SetScale(0);
  Ui().ShowTip2("One");
  Wait(1);
  EXPECT_EQ(Opacity(), 1);
  // A toast in the middle of the screen must let the pointer through to what lies below.
  EXPECT_THAT(Pointer().HitsAt(kMiddle), testing::IsEmpty());

  Ui().ShowTip2("Two");
  EXPECT_EQ(Opacity(), 0);
  EXPECT_THAT(At("UiTip").Position(), IsAt(kMiddle - Vec2(0, 100)));
  // If the second toast had gone on with the time of the first, it would be 2.4 seconds old here
  // and gone. On its own clock it is fully shown at 1.4 and gone by 2.1.
  Wait(1.4f);
  EXPECT_EQ(Opacity(), 1);
  EXPECT_EQ(Text("UiTip"), "Two");
  EXPECT_THAT(At("UiTip").Position(), IsAt(kMiddle));
  Wait(0.7f);
  EXPECT_EQ(Opacity(), 0);
}

TEST_F(TipsTest, APositionedTipStandsWhereItIsToldButOnTheScreen) {
  const UITipParam tip("No power");
  // Without a position the tip's centre is 166 below the top edge. With one, the point is its
  // lower left corner, or the middle of its left side after SetCenterY.
  EXPECT_THAT(Place(tip).Center(), IsAt(Vec2(960, 1080 - 166)));
  EXPECT_THAT(Place(UITipParam(tip).SetPos({300, 200})).min, IsAt(Vec2(300, 200)));
  EXPECT_THAT(Place(UITipParam(tip).SetPos({300, 200}).SetCenterY()).At({0, 0.5f}), IsAt(Vec2(300, 200)));

  const UITipParam inWorld = UITipParam(tip).SetWorldPos().SetPos({700, 400});
  // A world position is the centre of the tip and the offset is added to it, here 400 - 130 = 270.
  EXPECT_THAT(Place(UITipParam(inWorld).SetOffset({0, -130})).Center(), IsAt(Vec2(700, 270)));
  EXPECT_THAT(Place(UITipParam(inWorld).SetAnchorRight()).At({0, 0.5f}), IsAt(Vec2(700, 400)));
  // The point lies almost at the right edge and below the bottom, so the tip is pushed back until
  // 24 are left on both sides.
  EXPECT_THAT(Place(UITipParam(inWorld).SetPos({1915, -10})).At({1, 0}), IsAt(Vec2(1920 - 24, 24)));

  // The canvas is drawn at half size on a screen 960 wide, so an offset of 100 becomes 50 and the
  // 166 from the top become 83. The position itself is in screen units and is not scaled.
  Screen().SetActualSize({960, 720});
  Frames();
  EXPECT_THAT(Place(UITipParam(inWorld).SetOffset({0, 100})).Center(), IsAt(Vec2(700, 450)));
  EXPECT_THAT(Place(tip).Center(), IsAt(Vec2(480, 720 - 83)));
}

TEST_F(TipsTest, APositionedTipShowsItsIconAndFadesInGameTime) {
  Ui().ShowTip(UITipParam("Down").SetIcon(UITipIcon::Red), 3);
  Wait(2.9f);
  EXPECT_TRUE(IsShown("UiTip/IconRed"));
  EXPECT_FALSE(IsShown("UiTip/IconGreen"));
  Time().SetScale(0);
  // Two real seconds pass at 2.9 of 3 and the tip does not fade, because its time stands still.
  Wait(2);
  EXPECT_EQ(Opacity(), 1);
  Time().SetScale(1);
  Wait(0.7f);
  EXPECT_EQ(Opacity(), 0);
}

TEST_F(TipsTest, TheInfoBoxHidesAfterItsOwnDelayAndLeavesTheScreenUsable) {
  Ui().ShowInfoTip("One", kMiddle, -180);
  EXPECT_THAT(Settled("InfoTip/Content").Center(), IsAt(kMiddle - Vec2(0, 180)));
  EXPECT_THAT(Pointer().HitsAt(kMiddle), testing::IsEmpty());
  // The first box is now 3.1 seconds old and about to go. The second one must get its full delay
  // and not what is left of the first.
  Wait(2.8f);

  // The offset would put the centre at 1200, above the screen, so the box is held 24 below the top
  // edge.
  Ui().ShowInfoTip("Two", {960, 1000}, 200);
  EXPECT_NEAR(Settled("InfoTip/Content").max.y, 1080 - 24, 0.1f);
  Wait(2.8f);
  EXPECT_TRUE(IsShown("InfoTip/Content"));
  Wait(0.2f);
  EXPECT_FALSE(IsShown("InfoTip/Content"));
}

TEST_F(TipsTest, LingeringTipsGoOnATapOrWhenAScreenOpens) {
  Ui().ShowInfoTip("Help", kMiddle, 0, 0, kCloseSound);
  Wait(10);
  ASSERT_TRUE(IsShown("InfoTip/Content"));
  // The corner is far from the box: a tap anywhere closes it, with the sound it was given.
  TapAt({20, 20});
  EXPECT_FALSE(IsShown("InfoTip/Content"));
  EXPECT_TRUE(IsPlaying(kCloseSound));

  Ui().ShowInfoTip("Help", kMiddle);
  Ui().ShowTipMid("Choose a plot");
  EXPECT_THAT(Settled("UiTip").Center(), IsAt(Vec2(960, 1080 - 290)));
  TipDialog2::Show();
  EXPECT_FALSE(IsShown("InfoTip/Content"));
  EXPECT_FALSE(IsShown("UiTip"));
}

TEST_F(TipsTest, DroppedToastsGoAtOnceAndTheLastingTipStays) {
  const auto shown = [this] {
    std::vector<std::string> texts;
    for (const Ref<Object>& child : Ui().Self().Children()) {
      // An object that is already doomed may still be a child until the frame ends, so it must not
      // count as shown.
      if (child->IsActive() && !child->IsDoomed() && child->Has<TipView>()) {
        texts.push_back(child->Get<Label>("Text").Text());
      }
    }
    return texts;
  };
  Ui().ShowTip2("Saved");
  Ui().ShowTip("No power");
  Ui().ShowBigTip("A boss");
  Ui().ShowTipMid("Choose a plot");
  Wait(0.3f);
  Ui().DropToasts();
  Frames();
  EXPECT_THAT(shown(), ElementsAre("Choose a plot"));

  // Dropping the toasts must not hold back those that are shown afterwards.
  Ui().ShowTip2("Saved again");
  Ui().ShowTip("Still no power");
  Wait(0.6f);
  EXPECT_THAT(shown(), UnorderedElementsAre("Choose a plot", "Saved again", "Still no power"));
}

TEST_F(TipsTest, APopupReplacesItsTwinAndGoesOnAReleaseOutsideIt) {
  const std::string path = AddPrefab("Det", R"(<Plate size="200"/>)");
  const Ref<Widget> first = TipUI::ShowCreate<Widget>(path, {300, 300});
  const Ref<Widget> second = TipUI::ShowCreate<Widget>(path, kMiddle, {0, 50});
  // The plate is 200 high and its centre is raised by 50, so it reaches up to 690 and this tap at
  // 680 is inside. Without the offset it would end at 640.
  TapAt(kMiddle + Vec2(0, 140));
  EXPECT_FALSE(first);
  ASSERT_EQ(TipUI::Find<Widget>(), second);

  Input().Post(input::PointerMove{{20, 20}, true});
  // Pressing outside is not enough. The popup stays until the button is released.
  Input().Post(input::PointerButton{true, true});
  Frames();
  EXPECT_TRUE(second);
  Input().Post(input::PointerButton{false, true});
  Frames();
  EXPECT_FALSE(second);
}

TEST_F(TipsTest, APopupThatTheSceneKeepsIsShownInPlaceAndHiddenAgain) {
  Object& popup =
      OnCanvas(R"(<Screen name="Pop"><Box name="Note" size="90" active="false"/></Screen>)").Child("Note");
  // TipUI finds a popup by the type of its component, so the scene's own object needs one before
  // it can be shown.
  popup.Add<BaseUi>();
  TipUI::ShowOnPositionSingle<BaseUi>({300, 200}, 50);
  EXPECT_TRUE(popup.IsActive());
  EXPECT_THAT(popup.Position(), IsAt(Vec2(300, 250)));
  // The object belongs to the scene, so it is hidden and not destroyed, and the reference stays
  // valid.
  TipUI::Hide<BaseUi>();
  EXPECT_FALSE(popup.IsActive());
}

}  // namespace
}  // namespace velkaro
