/*
 * Walks through windows with keys or a gamepad, as a player would, and checks which control the
 * cursor lands on and taps. Open builds a panel from a template, listens to its buttons and parks
 * the cursor in the middle, so that a trace of steps starts from a known point. Steer turns a
 * short string into key or pad presses, and the click handlers append the names of what was tapped
 * to one string that the tests compare. The later tests drive the stick, the triggers and the
 * device change themselves, and measure where the cursor is and whether it shows.
 */
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"
#include "ui/framework/lists/left_right_switcher.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/sprite_click_listener.h"
#include "ui/framework/tip_dialog2.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

// Templates count their positions from here with y upwards, so a button at "300 0" has its centre
// at 1260, 540.
constexpr Vec2 kMiddle{960, 540};

class NavigationTest : public UiTest, public Tracked {
 protected:
  // Opens a panel of these, and listens to its buttons.
  void Open(std::string_view controls) {
    OnCanvas(fmt::format(R"(<Screen name="Panel">{}</Screen>)", controls));
    for (const Ref<Button>& button : Ui().ShowPanel("Panel").AllInChildren<Button>()) Listen(button->Self());
    MoveTo(kMiddle);
  }
  // The listener is returned so that a test can set it up further, as the one for the panel's
  // background does.
  UIEventListener& Listen(Object& object) {
    return BaseUi::AddEventListener(object).OnClick(this, [this](Object& tapped) { taps += tapped.Name(); });
  }
  static Vec2 Cursor() { return Ui().ShouBingOpMark().Position(); }
  static bool IsCursorShown() { return Ui().ShouBingOpMark().Get<Image>().IsEnabled(); }
  bool IsOn(std::string_view path) { return Distance(Cursor(), MyHelper::CenterPos(At(path))) < 1; }

  // Nothing clears this between steps, so an expected string holds the whole history of a test,
  // repeated taps included.
  std::string taps;
};

// The same player on either device.
class SteeringTest : public NavigationTest, public testing::WithParamInterface<ControlScheme> {
 protected:
  // W, A, S and D step, and "!" taps.
  void Steer(std::string_view keys) {
    // A character that is not in this map makes at() throw, so a mistyped trace fails on the
    // gamepad instead of losing a step.
    static const std::map<char, PadButton> kPad{{'w', PadButton::Up},
                                                {'a', PadButton::Left},
                                                {'s', PadButton::Down},
                                                {'d', PadButton::Right},
                                                {'!', PadButton::South}};
    for (const char key : keys) {
      if (GetParam() == ControlScheme::Gamepad) {
        Press(kPad.at(key));
      } else {
        Key(key == '!' ? "return" : std::string(1, key));
      }
      // A press must leave its own device in charge. If the scheme changed halfway, the rest of
      // the trace would no longer test the device it is named after.
      EXPECT_EQ(Input().Scheme(), GetParam());
    }
  }
};

// The suite runs once for each scheme, and the index in the list picks the name: 0 is Keyboard, 1
// is Gamepad. Keep both in the same order.
INSTANTIATE_TEST_SUITE_P(Devices, SteeringTest,
                         testing::Values(ControlScheme::KeyboardAndMouse, ControlScheme::Gamepad),
                         [](const auto& test) { return test.index == 0 ? "Keyboard" : "Gamepad"; });

TEST_P(SteeringTest, StepsToTheNearestControlBeyondTheFocusAndTapsItOnce) {
  Open(R"(<Button name="A" at="-300 0"/><Button name="B" at="300 0"/><Button name="C" at="320 400"/>
          <Button name="Hidden" at="100 0" active="false"/><Button name="Large" at="-700 -300" size="400 300"/>
          <Button name="Away" at="1200 0"/>)");
  // To the right come B, then C, which is only 20 further right, then nothing, so C is tapped
  // again. To the left come B and A. The next step left and the step down both stay on A, although
  // Large lies that way, and the step up goes to C. Hidden is inactive and Away is beyond the
  // edge, 1200 from a middle that has 960 on each side.
  Steer("d!d!d!a!a!a!s!w!");
  EXPECT_EQ(taps, "BCCBAAAC");
}

TEST_P(SteeringTest, WorksThroughStackedDialogsAndNeverReachesBehindThem) {
  Open(R"(<Button name="Behind" at="0 -400"/>)");
  TipDialog2::Show();
  // This dialog opens on top of the first one, so the steps must stay inside it until it closes.
  Ui().ShowDialog("Sure?", "Yes", {this, [this] { taps += "yes"; }});
  Steer("sd");
  ASSERT_TRUE(IsOn("Dialog/Content/OkBtn"));
  Steer("s!");
  EXPECT_EQ(taps, "yes");
  // The tap closed the upper dialog alone. The one below is still open and takes the next steps.
  ASSERT_TRUE(Ui().HasModal());

  Steer("ws");
  ASSERT_TRUE(IsOn("TipDialog2/Content/OkBtn"));
  Steer("s!");
  EXPECT_FALSE(Ui().HasModal());
  // With no modal left, the same two presses reach the button of the panel, which was out of reach
  // before.
  Steer("s!");
  EXPECT_EQ(taps, "yesBehind");
}

TEST_P(SteeringTest, ClosesAnInfoBoxThatWaitsForATap) {
  Open(R"(<Button name="Help"/>)");
  // The last argument is the delay. With 0 the box has no time limit and stays until a tap.
  Ui().ShowInfoTip("A hint", kMiddle, 40, 0);
  Wait(0.3f);
  Steer("!");
  EXPECT_FALSE(IsShown("InfoTip/Content"));
  // Help lies right under the cursor, yet the tap that closes the box must not go on to it.
  EXPECT_EQ(taps, "");
}

TEST_P(SteeringTest, ScrollsAListToTheRowInFocus) {
  const std::string row = AddPrefab("Row", "<Button/>");
  Open(fmt::format(R"(<ScrollList name="List" size="300 250" anchor="bottom" item="{}"/>)", row));
  At("Panel/List").TryGetInChildren<ListContext>()->RefreshCount(9, [this](int index, Object& item) {
    item.SetName(std::to_string(index));
    Listen(item);
  });
  // The first step enters the list at row 0, and four more reach row 4. The list is 250 high and
  // stands on the bottom edge, so a row scrolled to its middle is at 125.
  Steer("s!ssss!");
  EXPECT_NEAR(Cursor().y, 125, 1);
  // Five steps from row 4 would lead to row 9, but the nine rows end at 8, where the focus stays.
  // Eight steps back up reach row 0, and the list is at its top again.
  Steer("sssss!wwwwwwww!");
  EXPECT_EQ(taps, "0480");
  EXPECT_EQ(At("Panel/List").Get<ScrollView>().NormalizedPosition(), Vec2(0, 1));
}

TEST_P(SteeringTest, LeafsThroughAPager) {
  Ui().ShowModal(AddPrefab("Book", R"(<Dialog close="">
      <Pager><Label name="Page" behaviour="LeftRightSwitcher" size="300 80"/></Pager>
    </Dialog>)"));
  // Refresh reports the starting page at once, which gives the first 1 in the expected string.
  At("Book/Content/Mask/Page").Get<LeftRightSwitcher>().Refresh(std::vector{1, 2, 3}, 1, [this](int page) {
    taps += std::to_string(page);
  });
  MoveTo(kMiddle);
  // The second entry has no step: the focus is still on the right arrow and a tap alone turns from
  // 2 to 3. The step left then finds the other arrow and returns to 2.
  for (const char* keys : {"d!", "!", "a!"}) {
    Steer(keys);
    Wait(0.6f);
  }
  EXPECT_EQ(taps, "1232");
}

TEST_P(SteeringTest, SetsTogglesAndSlidersButPassesOverGreyOnes) {
  Open(R"(<Checkbox name="Grey" at="0 -100" interactable="false"/><Checkbox name="Box" at="0 -200"/>
          <Slider name="Volume" at="0 -300" min="10" max="20" value="10"/>)");
  // The first step passes over Grey and lands on Box. The second lands on the centre of the
  // slider, and a tap there sets the middle of its range, (10 + 20) / 2 = 15.
  Steer("s!s!");
  EXPECT_TRUE(At("Panel/Box").Get<Toggle>().IsOn());
  EXPECT_NEAR(At("Panel/Volume").Get<Slider>().Value(), 15, 0.01f);
}

// Controls that code wires without a listener: a button, a drop-down with its open list, a text field.
TEST_P(SteeringTest, ReachesButtonsListsAndFieldsWithoutAListener) {
  OnCanvas(R"(<Screen name="Panel">
      <Button name="Plain" at="0 -150"/><Button name="Grey" at="0 -75" interactable="false"/>
      <Dropdown name="Sort" at="0 -300"/><TextField name="Field" at="0 -450"/>
    </Screen>)");
  Object& panel = Ui().ShowPanel("Panel");
  panel.Get<Button>("Plain").OnClick.Connect(this, [this] { taps += "Plain"; });
  auto& sort = panel.Get<Dropdown>("Sort");
  sort.SetOptions({"one", "two", "three"});
  MoveTo(kMiddle);

  Steer("s!");
  EXPECT_EQ(taps, "Plain");
  Steer("s!");
  ASSERT_TRUE(sort.OpenList());
  // Two steps down end on the third option, index 2. The tap picks it and closes the list.
  Steer("ss!");
  EXPECT_EQ(sort.Index(), 2);
  EXPECT_FALSE(sort.OpenList());
  Steer("s!");
  EXPECT_TRUE(panel.Get<TextField>("Field").HasFocus());
}

TEST_P(SteeringTest, ReachesWhatAProviderOffersInTheWorld) {
  // Offers one object of the world as a target, without any window control behind it. The test
  // registers it by reference and takes it back before it goes out of scope.
  struct Chests final : Tracked, IGamepadNavigateProvider {
    std::vector<Ref<Object>> ClickableTransforms() const override { return {chest}; }
    Ref<Object> chest;
  } chests;
  chests.chest = InWorld(R"(<Collider name="Chest" radius="0.5" at="4 1"/>)");
  // Like the field's chests, it takes plain taps and has no listener.
  chests.chest->Add<SpriteClickListener>().OnClick.Connect(this, [this] { taps += "Chest"; });
  Open("");
  Ui().RegisterGamepadNavigateProvider(chests);
  Steer("d!");
  EXPECT_LT(Distance(Cursor(), Camera::ToScreen({4, 1})), 1);
  EXPECT_EQ(taps, "Chest");

  // The chest moves as well as losing its provider. Otherwise the cursor, still resting where the
  // chest was, could tap it without any step.
  chests.chest->SetPosition({-4, 1});
  Ui().UnregisterGamepadNavigateProvider(chests);
  Steer("a!");
  EXPECT_EQ(taps, "Chest");
}

TEST_P(SteeringTest, DoesNothingWithoutAWindow) {
  // There is no panel here, so the steps have no target and the cursor must keep its place
  // exactly.
  MoveTo(kMiddle);
  Steer("wasd!");
  EXPECT_EQ(Cursor(), kMiddle);
}

TEST_F(NavigationTest, TheKeyboardTapsABackgroundOnlyIfThatAsksForIt) {
  Open("");
  UIEventListener& field = Listen(At("Panel"));
  Key("space");
  EXPECT_EQ(taps, "");
  field.SetForceGamepadFocusable();
  Key("space");
  EXPECT_EQ(taps, "Panel");
}

// As a second click waits for what the first opened, so does a second press of Enter.
TEST_F(NavigationTest, TwoPressesOfEnterInOneFrameDoNotTapThroughTheWindowTheFirstOpened) {
  OnCanvas(R"(<Screen name="Modal" active="false"><Button name="Ok" at="0 300"/></Screen>)");
  Open(R"(<Button name="Open"/>)");
  BaseUi::AddEventListener(At("Panel/Open")).OnClick(this, [] { Ui().ShowModal("Modal"); });
  // A long frame, such as one that draws a window for the first time, gathers both presses.
  for (const bool down : {true, false, true, false}) Input().Post(input::Key{"return", down});
  // If the second press still reached the button, the string would read "OpenOpen".
  Frames(3);
  EXPECT_EQ(taps, "Open");
}

TEST_F(NavigationTest, EscapeIsLeftToThePanels) {
  TipDialog2::Show();
  Key("escape");
  EXPECT_TRUE(Ui().HasModal());
}

TEST_F(NavigationTest, TheStickMovesTheCursorInRealTimeWithinTheEdges) {
  Open(R"(<Button name="Go" at="800 0"/>)");
  EXPECT_FALSE(IsCursorShown());
  // With game time stopped, the cursor can only move by real time.
  Time().SetScale(0);
  Tilt(PadAxis::LeftX, 1);
  // With the tilt itself this makes half a second, in which the cursor covers 800 and comes to
  // rest on Go.
  Frames(29);
  Tilt(PadAxis::LeftX, 0);
  EXPECT_NEAR(Cursor().x, kMiddle.x + 800, 0.1f);
  EXPECT_TRUE(IsCursorShown());
  EXPECT_FALSE(Screen().IsPointerVisible());

  // A pull of 0.99 does not tap and a full one does, so the two pulls give a single "Go".
  for (const float pull : {0.99f, 0.0f, 1.0f, 0.0f}) Tilt(PadAxis::RightTrigger, pull);
  EXPECT_EQ(taps, "Go");
  Tilt(PadAxis::LeftY, -1);
  // From 540 down at the same speed the edge is reached in about a third of a second, so the rest
  // of the wait shows that the cursor stops at 35.
  Wait(1);
  EXPECT_NEAR(Cursor().y, 35, 0.1f);
}

TEST_F(NavigationTest, TheStickCrossesScreensOfAnySizeInTheSameTime) {
  Open("");
  for (const Vec2 screen : {Vec2(1280, 720), Vec2(2400, 1080), Vec2(3840, 2160)}) {
    Screen().SetActualSize(screen);
    // Starting a quarter of the way across leaves room to the right, so the edge does not cut the
    // run short and spoil the ratio.
    MoveTo({screen.x / 4, screen.y / 2});
    const float start = Cursor().x;
    Tilt(PadAxis::LeftX, 1);
    Frames(29);
    Tilt(PadAxis::LeftX, 0);
    // Half a second at full tilt, as on the screen of the reference size.
    EXPECT_NEAR((Cursor().x - start) / Length(screen), 800 / Length(kReferenceSize), 1e-4f) << screen.x;
  }
  Screen().SetActualSize(kReferenceSize);
}

TEST_F(NavigationTest, TheCursorHidesAtRestAndHandsItsPlaceBackToTheMouse) {
  Open(R"(<Button name="A" at="0 200"/>)");
  Press(PadButton::Up);
  // The cursor is still there after 3.8 seconds and gone after 4.1, which puts the limit between
  // the two.
  Wait(3.8f);
  EXPECT_TRUE(IsCursorShown());
  Wait(0.3f);
  EXPECT_FALSE(IsCursorShown());
  Tilt(PadAxis::LeftX, 1);
  Tilt(PadAxis::LeftX, 0);
  EXPECT_TRUE(IsCursorShown());

  const Vec2 place = Cursor();
  // This key steps nowhere and taps nothing. It only changes the device, and the real pointer must
  // then appear where the cursor was.
  Key("left shift");
  EXPECT_LT(Distance(Input().RealMouse().position, place), 0.1f);
  EXPECT_FALSE(IsCursorShown());
  EXPECT_TRUE(Screen().IsPointerVisible());
}

TEST_F(NavigationTest, ATemplateCanChooseOtherSticksAndButtons) {
  Open(R"(<Button name="Go" at="100 0"/>)");
  // The standard cursor is switched off so that the one from the template below is alone in
  // answering the sticks and buttons.
  Ui().ShouBingOpMark().Parent()->SetActive(false);
  const Object& cursor = OnCanvas(R"(
      <Screen behaviour="GamepadCursor" speed="200" stick="both" button="west" trigger="lb-rb" pointer="ignore">
        <Image name="Cursor" picture="Icon/pointer"/>
      </Screen>)")
                             .Child("Cursor");
  // The right stick works because the template asks for both. At speed 200, half a second moves
  // the cursor by 100, onto Go.
  Tilt(PadAxis::RightX, 1);
  Frames(29);
  Tilt(PadAxis::RightX, 0);
  EXPECT_NEAR(cursor.Position().x, kMiddle.x + 100, 0.1f);
  Press(PadButton::South);
  EXPECT_EQ(taps, "");
  // The button and both shoulders named in the template tap once each, while South has lost its
  // part.
  for (const PadButton button : {PadButton::West, PadButton::LeftShoulder, PadButton::RightShoulder})
    Press(button);
  EXPECT_EQ(taps, "GoGoGo");
}

}  // namespace
}  // namespace velkaro
