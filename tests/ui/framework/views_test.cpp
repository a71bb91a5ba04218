/*
 * Checks the ready-made views: bars, dialogs, hover tips, timed sequences and pictures that fit
 * the screen. The timed ones are compared through Fades, which turns the opacity of several parts
 * into a short string, so one line shows how far a sequence has come. Some sequences are switched
 * off and on again, to show that they start from the beginning.
 */
#include "engine/app/screen.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "support/ui_test.h"
#include "ui/framework/hover_listeners.h"
#include "ui/framework/ui_geometry.h"
#include "ui/framework/views/base_tip_panel.h"
#include "ui/framework/views/health.h"
#include "ui/framework/views/hover_tip_view.h"
#include "ui/framework/views/progress_modal.h"
#include "ui/framework/views/screen_fit.h"
#include "ui/framework/views/tip_dialog3.h"
#include "ui/framework/views/ui_tip3_view.h"

namespace velkaro {
namespace {

class ViewsTest : public UiTest, public Tracked {
 protected:
  // For each part, "#" if it is fully shown, "." if not at all, and "+" in between.
  static std::string Fades(const Object& screen, std::initializer_list<const char*> parts) {
    std::string marks;
    for (const char* part : parts) {
      const float opacity = screen.Get<Widget>(part).Opacity();
      // The small margins at both ends keep rounding at the end of a fade from reading as a part
      // still in motion.
      marks += opacity > 0.999f ? '#' : opacity < 0.001f ? '.' : '+';
    }
    return marks;
  }
  static std::string Tips(const Object& panel) {
    return Fades(panel, {"Content/Text1", "Content/Text2", "Content/Text3", "Button"});
  }
};

TEST_F(ViewsTest, AHealthBarShrinksToTheLeftAndIsEmptyWithNoMaximum) {
  auto& bar = OnCanvas(R"(<Bar behaviour="Health" width="208"/>)").Get<Health>();
  const auto& value = bar.Get<Widget>("Value");
  const float left = value.WorldRect().min.x;
  // A full bar is 200 wide, so 25 of 100 gives 50. Health below zero gives an empty bar, health
  // above the maximum runs past the full width to 300, and a maximum of zero must not end in a
  // division.
  for (const auto& [health, max, width] :
       {std::tuple{25, 100, 50}, {-5, 100, 0}, {150, 100, 300}, {1, 0, 0}, {0, 0, 0}}) {
    bar.SetHealth(health, max);
    EXPECT_EQ(value.Size(), Vec2(width, 20));
    EXPECT_EQ(value.WorldRect().min.x, left);
  }
}

TEST_F(ViewsTest, WorkInProgressCannotBeDismissedAndTakesEffectOnceAfterClosing) {
  std::vector<bool> wasOpen;
  const Object& spinner =
      ProgressModal::Show("Digging", {this, [&] { wasOpen.push_back(Ui().HasModal()); }}).Child("Progress");
  Wait(1.55f);
  std::string lit;
  for (const Ref<Object>& frame : spinner.Children()) lit += frame->IsActive() ? frame->Name() : "";
  // The names of the lit frames are joined, so a second one left on would show up here.
  EXPECT_EQ(lit, "2");

  // A tap outside, a cancel and the pad's East button are the ways to dismiss a window, and this
  // one ignores them.
  TapAt({20, 20});
  Ui().CloseModalByCancel();
  Press(PadButton::East);
  EXPECT_EQ(Text("ProgressModal/Text"), "Digging");
  EXPECT_TRUE(wasOpen.empty());
  Wait(5);
  EXPECT_EQ(wasOpen, std::vector{false});
}

TEST_F(ViewsTest, AnExplanationClosesWithTheSoundThatItWasGiven) {
  constexpr AudioId kSound{"476"};
  TipDialog3::Show().SetTitle("Why").SetContent("Because").SetOkAudioId(kSound);
  EXPECT_EQ(Text("TipDialog3/Content/Desc"), "Because");
  Tap("TipDialog3/Content/Close");
  EXPECT_TRUE(IsPlaying(kSound));
  EXPECT_FALSE(Ui().HasModal());
}

TEST_F(ViewsTest, AHoverTipStandsAboveItsCellUntilThePointerLeaves) {
  Object& cell = OnCanvas(R"(<Slot name="Cell" at="200 0"/>)");
  UIHoverListener& hover = BaseUi::AddHoverListener(cell);
  hover.OnEnter(this, [&] { HoverTipView::Show(hover, cell, "Nail bat"); });
  Hover("Cell");
  EXPECT_EQ(Text("HoverTip"), "Nail bat");
  // The lower edge of the tip is 100 above the centre of the cell.
  EXPECT_LT(Distance(MyHelper::BottomPos(At("HoverTip")), MyHelper::CenterPos(cell) + Vec2(0, 100)), 1);
  MoveTo({20, 20});
  Frames();
  EXPECT_FALSE(Find("HoverTip"));
}

TEST_F(ViewsTest, AToastOfItsOwnCleansUpAfterItself) {
  UITip3View::ShowTip2("Saved");
  Wait(1);
  EXPECT_TRUE(IsShown("UiTip2/Text"));
  Wait(1.1f);
  // The object itself must be gone, not merely faded out.
  EXPECT_FALSE(Find("UiTip2"));
}

TEST_F(ViewsTest, TipsAppearInTurnAndBeginAgainWhenShownAgain) {
  Object& panel = OnCanvas("<TipPanel/>");
  Wait(3);
  EXPECT_EQ(Tips(panel), "#+..");
  panel.SetActive(false);
  panel.SetActive(true);
  // Had the panel kept its old time, the first text would be fully shown already.
  Wait(0.5f);
  EXPECT_EQ(Tips(panel), "+...");
  // These are 8 seconds since the restart, with the three texts shown. The button follows within
  // the next 0.7.
  Wait(7.5f);
  EXPECT_EQ(Tips(panel), "###.");
  Wait(0.7f);
  EXPECT_EQ(Tips(panel), "####");
}

TEST_F(ViewsTest, TipsCanBeHurriedOneByOne) {
  struct HastyPanel : BaseTipPanel {
    using BaseTipPanel::NextTip;
  };
  // The template's own component is disabled so that it does not reveal tips on its clock while
  // the test does so by hand.
  auto& panel = OnCanvas(R"(<TipPanel disabled="BaseTipPanel"/>)").Add<HastyPanel>();
  // Each call completes one part at once. The fifth finds nothing left and changes nothing.
  for (const char* expected : {"#...", "##..", "###.", "####", "####"}) {
    panel.NextTip();
    EXPECT_EQ(Tips(panel.Self()), expected);
  }
}

TEST_F(ViewsTest, AStoryTellsItselfOrIsSkipped) {
  Object& story = OnCanvas(R"(<StoryScene name="Story" back="Back">
      <StoryLine name="1"/><StoryLine name="2"/></StoryScene>)");
  const auto state = [&] {
    return Fades(story, {"", "BgMask", "Back", "TextLayout/1", "TextLayout/2", "OkBtn", "Skip"});
  };
  Wait(8.4f);
  // Both lines stand at 8.4 seconds, but the OK button still waits. When it comes, Skip goes.
  EXPECT_EQ(state(), "#####.#");
  Wait(1.2f);
  EXPECT_EQ(state(), "######.");

  story.SetActive(false);
  story.SetActive(true);
  Wait(5);
  EXPECT_EQ(state(), "###+..#");
  Tap("Story/Skip");
  // The second look, two seconds later, shows that the interrupted sequence does not carry on and
  // undo the skip.
  for (const float seconds : {0.35f, 2.0f}) {
    Wait(seconds);
    EXPECT_EQ(state(), "######.");
  }
}

TEST_F(ViewsTest, APictureCoversScreensOfAnyShape) {
  // The picture is square and takes the longer side of the view. The numbers fit a canvas of at
  // least 1920 by 1080, so 960 by 1920 becomes 1920 by 3840, and a world view that is 1080 high,
  // so the same screen becomes 540 by 1080.
  for (const auto& [screen, onCanvas, inWorld] : {std::tuple{Vec2(1920, 1080), 1920, 1920},
                                                  {Vec2(1200, 540), 2400, 2400},
                                                  {Vec2(960, 1920), 3840, 1080}}) {
    Screen().SetActualSize(screen);
    EXPECT_EQ(OnCanvas(R"(<Image behaviour="MatchScreen" picture="Icon/day"/>)").Scale() * 96.0f,
              Vec2(onCanvas));
    EXPECT_EQ(InWorld(R"(<Sprite behaviour="MatchScreen" picture="Icon/day"/>)").Scale() * 96.0f,
              Vec2(inWorld));
  }
}

TEST_F(ViewsTest, AViewWithRoomToSpareLeavesDragsToTheListAroundIt) {
  // The inner view is 100 high. Content of 99 leaves it nothing to scroll, so the drag moves the
  // outer list to its end. Content of exactly 100 still counts as scrollable, and the outer list
  // stays at its top.
  for (const auto& [height, listPosition] : {std::pair{99, 0.0f}, {100, 1.0f}}) {
    auto& list = OnCanvas(fmt::format(R"(<ScrollView size="300"><Box size="300 320">
        <ScrollView name="Desc" size="100"><Box height="{}"/></ScrollView>
      </Box></ScrollView>)",
                                      height))
                     .Get<ScrollView>();
    ScrollViewExtension::CheckDisableChildScrollView(list.Get<ScrollView>("Desc"));
    // The outer content is only 20 higher than its view, so a drag of 100 is more than enough to
    // reach the end.
    Drag({960, 520}, {960, 620});
    EXPECT_EQ(list.NormalizedPosition().y, listPosition);
  }
}

}  // namespace
}  // namespace velkaro
