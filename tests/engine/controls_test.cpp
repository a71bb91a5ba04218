/*
 * Exercises the interface controls with simulated pointer, keyboard and gamepad input. The tests
 * build small canvases from markup, connect listeners that append to a shared list of notes, and
 * compare the notes in order. So they catch a missing call as well as one too many or one out of
 * turn. Where a control has a state of its own, such as a scroll position or a value, that is read
 * directly.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class ControlsTest : public SceneTest {
 protected:
  // Notes the path at each click. The path is captured by value, as the listener outlives this
  // call.
  void WatchButton(const std::string& path) {
    At(path).Get<Button>().OnClick.Connect(owner, [this, path] { notes.push_back(path); });
  }
  Vec2 Center(std::string_view path) { return At(path).Get<Widget>().WorldRect().Center(); }

  Tracked owner;
  std::vector<std::string> notes;
};

class Clickable : public Behaviour, public PressListener, public HoverListener {
 public:
  int clicks = 0;
  bool hovered = false;

 private:
  void OnPointerClick(const PointerEvent&) override { ++clicks; }
  void OnPointerEnter(const PointerEvent&) override { hovered = true; }
  void OnPointerExit(const PointerEvent&) override { hovered = false; }
};

TEST_F(ControlsTest, ATapGoesToTheTopmostAndBubblesToTheNearestListener) {
  OnCanvas(
      R"(<Screen name="S"><Button name="Ok"><Image name="Deco" color="ink" size="40" blocks="true"/></Button>
    <Backdrop name="Mask" active="false"/></Screen>)");
  WatchButton("S/Ok");
  // The image on the button blocks the pointer but listens to nothing, so the tap has to climb to
  // the button.
  Tap("S/Ok/Deco");
  EXPECT_THAT(notes, ElementsAre("S/Ok"));

  At("S/Mask").SetActive(true);
  EXPECT_THAT([this] { Tap("S/Ok"); }, ThrowsMessage<Error>(HasSubstr("covered by 'S/Mask'")));
  // The button now sorts above the mask and can be tapped although the mask is still there.
  At("S/Ok").Get<Widget>().SetSortingOverride(1);
  Tap("S/Ok");
  At("S/Ok").Get<Button>().SetInteractable(false);
  Tap("S/Ok");
  At("S/Ok").Get<Button>().SetInteractable(true);
  // Pressed on the button but released far from it, this is no click. Of the four attempts since
  // the mask came, only the tap with the sorting override counted, which makes two notes with the
  // first.
  Drag(Center("S/Ok"), {5, 5});
  EXPECT_EQ(notes.size(), 2u);
}

TEST_F(ControlsTest, TheWorldIsTappedOnlyWhereTheCanvasLeavesItFree) {
  Object& crate = InWorld(R"(<Collider radius="1" at="2 1"/>)");
  const Clickable& listener = crate.Add<Clickable>();
  // The circle reaches from 1 to 3 across, so 2.5 is inside it but off its centre.
  TapWorld({2.5f, 1});
  EXPECT_EQ(listener.clicks, 1);
  EXPECT_TRUE(listener.hovered);
  // The backdrop now lies over the same spot. It must keep the click from the world and also end
  // the hover, not merely leave it as it was.
  OnCanvas("<Backdrop/>");
  TapWorld({2.5f, 1});
  EXPECT_EQ(listener.clicks, 1);
  EXPECT_FALSE(listener.hovered);
}

TEST_F(ControlsTest, TogglesFireOnChangeOnlyAndOldOffComesFirst) {
  OnCanvas(R"(<Tabs name="T"><Tab name="A"/><Tab name="B"/></Tabs>)");
  for (const std::string name : {"A", "B"}) {
    At("T/" + name).Get<Toggle>().OnChanged.Connect(owner, [this, name](bool on) {
      notes.push_back(name + (on ? "+" : "-"));
    });
  }
  Tap("T/B");
  Tap("T/B");
  At("T/A").Get<Toggle>().SetOn(true);
  // The first "A+" comes from the group, which turns a tab on by itself. Tapping B gives "A-"
  // before "B+", the second tap on B gives nothing, and setting A from code reports just as a tap
  // does.
  EXPECT_THAT(notes, ElementsAre("A+", "A-", "B+", "B-", "A+"));

  // The tab that was on is gone, so the group must choose among those left.
  At("T/A").Destroy();
  At("T").Get<ToggleGroup>().EnsureOneIsOn();
  EXPECT_EQ(At("T").Get<ToggleGroup>().ActiveToggle()->Self().Name(), "B");
}

TEST_F(ControlsTest, DraggingAListScrollsItAndClicksNothing) {
  Object& list = OnCanvas(R"(<List name="L" size="400 300" gap="0"><Button name="0" height="100"/></List>)");
  for (int i = 1; i < 10; ++i) At("L/Content/0").CloneInto(At("L/Content")).SetName(std::to_string(i));
  for (const char* path : {"L/Content/2", "L/Content/9"}) WatchButton(path);
  ScrollView& view = list.Get<ScrollView>();
  // Ten buttons of 100 make 1000, of which the view shows 300, leaving 700 to scroll.
  EXPECT_EQ(view.Range(), Vec2(0, 700));
  // Button 9 lies below the visible part, so a tap at its position must not reach it.
  TapAt(Center("L/Content/9"));

  // A drag of 350 out of 700 is half the way. It starts on a watched button, which must take it as
  // scrolling and not as a click.
  Drag(Center("L/Content/2"), Center("L/Content/2") + Vec2(0, 350));
  EXPECT_NEAR(view.NormalizedPosition().y, 0.5f, 0.02f);
  EXPECT_THAT(notes, IsEmpty());

  Tap("L/Content/9");
  EXPECT_THAT(notes, ElementsAre("L/Content/9"));
  // The wheel turns the list back up; the position stops at 1, the top.
  Input().Post(input::Wheel{{0, 100}});
  Frames();
  EXPECT_EQ(view.NormalizedPosition(), Vec2(0, 1));
}

TEST_F(ControlsTest, ASliderFollowsThePointerInWholeSteps) {
  Slider& slider = OnCanvas(R"(<Slider name="S" min="10" max="20" whole="true"/>)").Get<Slider>();
  // The middle of 10 to 20 is 15, and the 4 units beside it are too little to reach the next whole
  // step.
  TapAt(Center("S") + Vec2(4, 0));
  EXPECT_EQ(slider.Value(), 15);
  // The pointer ends far beyond the slider, where the value stops at its maximum.
  Drag(Center("S/Handle"), {1900, 0});
  EXPECT_EQ(slider.Value(), 20);
}

TEST_F(ControlsTest, ADropdownReportsAChoiceAndClosesOnATapBeside) {
  Dropdown& dropdown = OnCanvas(R"(<Dropdown name="D"/>)").Get<Dropdown>();
  dropdown.SetOptions({"one", "two"});
  dropdown.OnChanged.Connect(owner, [this](int index) { notes.push_back(std::to_string(index)); });
  Tap("D");
  // Options count from 0, so this is "two", and 1 is the index reported.
  Tap("DropdownList/List/Options/#1");
  EXPECT_EQ(Text("D"), "two");
  Tap("D");
  // A tap elsewhere closes the list without a choice, so the notes still hold a single entry.
  TapAt({10, 10});
  EXPECT_FALSE(Find("DropdownList"));
  EXPECT_THAT(notes, ElementsAre("1"));
}

TEST_F(ControlsTest, ATextFieldCountsCharactersAndKeepsTheKeysToItself) {
  const TextField& field = OnCanvas(R"(<TextField name="F" limit="4"/>)").Get<TextField>();
  Input().OnCancel.Connect(owner, [this] { notes.push_back("cancel"); });
  Tap("F");
  // Five characters are typed and the limit of four drops the last. Backspace then removes one
  // whole character, though each Chinese one takes three bytes in UTF-8.
  Type("a丧尸围城");
  Key("backspace");
  EXPECT_EQ(field.Text(), "a丧尸");
  // The first escape leaves the field and goes no further; the second finds no field in focus and
  // raises the cancel.
  Key("escape");
  EXPECT_FALSE(field.HasFocus());
  EXPECT_THAT(notes, IsEmpty());
  Key("escape");
  EXPECT_THAT(notes, ElementsAre("cancel"));
}

TEST_F(ControlsTest, TheVirtualMouseClicksAndAWarpKeepsTheScheme) {
  OnCanvas(R"(<Button name="Ok"/>)");
  WatchButton("Ok");
  Press(PadButton::North);
  Input().AddVirtualMouse();
  Input().WarpMouse(Center("Ok"));
  // A move to the place the pointer was warped to is the warp's own echo and not a hand on the
  // mouse, so the scheme stays with the gamepad. The move to the corner below does change it.
  MoveTo(Center("Ok"));
  EXPECT_EQ(Input().Scheme(), ControlScheme::Gamepad);
  for (const bool pressed : {true, false}) Input().SetVirtualMouse({Center("Ok"), pressed});
  EXPECT_THAT(notes, ElementsAre("Ok"));
  MoveTo({0, 0});
  EXPECT_EQ(Input().Scheme(), ControlScheme::KeyboardAndMouse);
}

}  // namespace
}  // namespace velkaro
