/*
 * Attaches listeners to a button, a field or a figure, plays pointer input at them and checks what
 * was reported. Clicks go into a counter and other events into one string, so order and repetition
 * both show in the expected value. Listen adds the counting click handler and returns the
 * listener, to which a test can chain more handlers or settings. Hold times and pauses are chosen
 * on either side of a limit, so changing one can change what a test proves.
 */
#include "config/global_keys.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "support/ui_test.h"
#include "ui/framework/hover_listeners.h"
#include "ui/framework/sprite_click_listener.h"
#include "ui/framework/tip_dialog2.h"
#include "ui/framework/ui_continue_press_listener.h"
#include "ui/framework/ui_drag_listener.h"

namespace velkaro {
namespace {

constexpr Vec2 kMiddle{960, 540};
constexpr Vec2 kCorner{20, 20};

class ListenersTest : public UiTest, public Tracked {
 protected:
  UIEventListener& Listen(Object& object) {
    return BaseUi::AddEventListener(object).OnClick(this, [this] { ++clicks; });
  }
  auto Note(std::string word) {
    return [this, word] { heard += word; };
  }

  // Made anew for each test. The reference is dead once a test destroys the button, so such a test
  // must not use it afterwards.
  Object& button = OnCanvas(R"(<Button name="Go" label=""/>)");
  int clicks = 0;
  std::string heard;
};

TEST_F(ListenersTest, EveryListenerAndHandlerRunsInOrder) {
  BaseUi::AddEventListener(button).OnClick(this, Note("a")).OnClick(this, [&](Object& tapped) {
    heard += tapped.Name();
  });
  // Adding a listener to the same object again keeps the handlers already there and runs the new
  // one after them.
  BaseUi::AddEventListener(button).OnClick(this, Note("b"));
  Tap(button);
  EXPECT_EQ(heard, "aGob");
}

TEST_F(ListenersTest, ALongPressCancelsOnlyItsOwnClick) {
  // Game time stands still, so the length of a press must be measured in real time.
  Time().SetScale(0);
  UIEventListener& listener = Listen(button).OnLongPress(this, Note("long"));
  TapAt(kMiddle, 0.4f);
  EXPECT_EQ(clicks, 1);
  TapAt(kMiddle, 0.6f);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard, "long");
  // The long press swallowed the click of that one press; the next click counts again.
  Pointer().Click(button);
  EXPECT_EQ(clicks, 2);

  listener.SetIgnoreLongPress();
  TapAt(kMiddle, 0.6f);
  EXPECT_EQ(clicks, 3);
}

TEST_F(ListenersTest, AGreyOrFadedControlIsOnlyReportedToTheCanvas) {
  Ui().OnClickAny.Connect(this, Note("any "));
  UIEventListener& listener = Listen(button);
  button.Get<Button>().SetInteractable(false);
  TapAt(kMiddle);
  EXPECT_EQ(clicks, 0);
  listener.SetIgnoreButtonStatus();
  TapAt(kMiddle);
  EXPECT_EQ(clicks, 1);
  // Ignoring the button's status does not help a fully transparent one: the canvas still reports
  // the tap, but the button gets no click.
  button.Get<Widget>().SetOpacity(0);
  TapAt(kMiddle);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(heard, "any any any ");
}

TEST_F(ListenersTest, AQuickSeriesDoesNotCountTheTapAfterAPause) {
  Listen(button).OnContinueClick(5, this, [&] { heard += fmt::format("{} ", clicks); });
  for (int tap = 1; tap <= 14; ++tap) {
    TapAt(kMiddle);
    // The fifth tap completes a series and the count starts again. Taps 6 to 8 are lost to the
    // longer pause, tap 9 merely begins afresh without counting, and 10 to 14 make the next five.
    // If tap 9 counted, the series would end at 13.
    Wait(tap == 8 ? 0.5f : 0.3f);
  }
  EXPECT_EQ(heard, "5 14 ");
}

TEST_F(ListenersTest, AHoveredButtonSwellsOnTopAndReturnsExactly) {
  Listen(button);
  // The second listener must not make the button swell twice.
  Listen(button);
  button.SetScale(0.5f);
  const auto& widget = button.Get<Widget>();
  MoveTo(kMiddle);
  Wait(0.2f);
  // The growth multiplies the button's own scale of 0.5 and does not replace it.
  EXPECT_EQ(button.Scale().x, (1 + Global(kPressedButtonGrowth)) * 0.5f);
  EXPECT_EQ(widget.SortingOverride(), 1);
  MoveTo(kCorner);
  Wait(0.2f);
  EXPECT_EQ(button.Scale().x, 0.5f);
  EXPECT_FALSE(widget.SortingOverride());

  MoveTo(kMiddle);
  TipDialog2::Show();
  Frames();
  TapAt(kMiddle);
  EXPECT_EQ(clicks, 0) << "a modal covers the button that the pointer rests on";
}

TEST_F(ListenersTest, HoveringRespectsListsAndSortedButtons) {
  OnCanvas(R"(<Screen name="S">
      <List size="400"><Button name="InList"/></List>
      <Button name="Sorted" sort="7" anchor="left"/>
      <Plate sort="20" anchor="right"><Button name="InSorted"/></Plate>
    </Screen>)");
  // A button in a list is not raised, one with its own order keeps it, and one on a sorted plate
  // goes one above the plate's 20. Zero here stands for no override.
  for (const auto& [path, hovered, after] :
       {std::tuple{"S/Content/InList", 0, 0}, {"S/Sorted", 7, 7}, {"S/InSorted", 21, 0}}) {
    Listen(At(path));
    Hover(path);
    EXPECT_EQ(At(path).Get<Widget>().SortingOverride().value_or(0), hovered) << path;
    MoveTo(kCorner);
    EXPECT_EQ(At(path).Get<Widget>().SortingOverride().value_or(0), after) << path;
  }
}

TEST_F(ListenersTest, AHoverPopupGoesWithThePointerOrTheControl) {
  auto& hover = BaseUi::AddHoverListener(button);
  // The popup is made on each entry because leaving destroys it, whereas the hint is merely
  // hidden.
  hover.OnEnter(this, [&] { hover.exitDestory = Canvas().AddChild("Popup"); }).OnExit(this, Note("exit"));
  hover.exitHide = Canvas().AddChild("Hint");
  MoveTo(kMiddle);
  EXPECT_TRUE(Find("Popup"));
  MoveTo(kCorner);
  EXPECT_FALSE(Find("Popup"));
  EXPECT_FALSE(At("Hint").IsActive());

  MoveTo(kMiddle);
  button.DestroyNow();
  Frames(2);
  EXPECT_FALSE(Find("Popup"));
  // Destroying the control takes its popup along but runs no exit handler, so the word is there
  // just once, from the earlier exit.
  EXPECT_EQ(heard, "exit");
}

TEST_F(ListenersTest, HoldingEntersAndExitsInPairs) {
  auto& hold = button.Add<UIMobileHoverListener>();
  hold.OnEnter.Connect(this, Note("in "));
  hold.OnExit.Connect(this, Note("out"));
  TapAt(kMiddle);
  Wait(1);
  // A short tap never enters, and so must not exit either; the wait would bring out a late report.
  EXPECT_EQ(heard, "");
  TapAt(kMiddle, 0.2f);
  EXPECT_EQ(heard, "in out");
}

TEST_F(ListenersTest, AHeldButtonRepeatsUntilItIsReleased) {
  button.Add<UIContinuePressListener>().OnContinuePressed.Connect(this, [this] { ++clicks; });
  TapAt(kMiddle, 0.4f);
  Wait(1);
  EXPECT_EQ(clicks, 0);
  TapAt(kMiddle, 0.85f);
  Wait(1);
  // The presses of 0.4 and 0.85 seconds give no repeats and four. The second of waiting after each
  // shows that release ends them.
  EXPECT_EQ(clicks, 4);
}

TEST_F(ListenersTest, ADragCarriesItsGhostReportsPlacesAndIsNoTap) {
  Object& field = OnCanvas("<Screen/>");
  // Without this setting the field would be free to take the end of a drag for a click; with it,
  // the drag further down leaves the count at 0.
  Listen(field).SetIsCheckDraging();
  auto& drag = field.Add<UIDragListener>();
  const Ref<Object> ghost = drag.draging = OnCanvas(R"(<Box size="10"/>)");
  drag.dragPosOffset = {0, 30};
  drag.AddDragHover(OnCanvas(R"(<Plate name="Bin" size="200" anchor="bottom-left"/>)"));
  drag.OnDragHover.Connect(this, [&](Object& place) { heard += place.Name(); });

  MoveTo(kMiddle);
  // Posted by hand and not through Drag, so that the button stays down while the test looks at the
  // ghost.
  Input().Post(input::PointerButton{true});
  MoveTo({100, 100});
  Wait(0.7f);
  EXPECT_EQ(ghost->Position(), Vec2(100, 130));
  // The pointer rests inside the 200 wide corner plate, and the place is reported again while it
  // stays there: twice within 0.7 seconds.
  EXPECT_EQ(heard, "BinBin");
  Input().Post(input::PointerButton{false});
  Frames();
  EXPECT_FALSE(ghost);

  Drag(kMiddle, kMiddle + 100.0f);
  EXPECT_EQ(clicks, 0);
  TapAt(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ListenersTest, AFigureInTheWorldCanBeTapped) {
  InWorld(R"(<Collider radius="0.5" at="-5 0"/>)")
      .Add<SpriteClickListener>()
      .OnClick.Connect(this, Note("tap"));
  // The first tap is 0.2 from the centre, inside the radius of 0.5, and the second is 2 away.
  TapWorld({-5, 0.2f});
  TapWorld({-5, 2});
  EXPECT_EQ(heard, "tap");
}

}  // namespace
}  // namespace velkaro
