/*
 * Checks the small behaviours that change a control's neighbours with its state: marks, toggles,
 * greyed buttons and the parts that follow them. Each test builds a template on the canvas,
 * switches the state back and forth, and compares the parts after each switch, so that undoing a
 * change counts as much as making it.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"
#include "ui/framework/states/disable_view.h"

namespace velkaro {
namespace {

class StatesTest : public UiTest, public Tracked {};

TEST_F(StatesTest, AMarkChangesItsNeighboursWhileItIsShown) {
  // Gone names no neighbour, in the tints as well as in the shows, and must be passed over without
  // stopping the names that do exist.
  const Object& tab = OnCanvas(R"(<Box>
      <Label name="Name" color="#00FF00"/><Box name="Glow"/><Image name="Back" color="ink"/>
      <Box name="Mark" behaviour="ShowChangeUI" tints="Name=#FF0000 Gone" shows="Glow Gone" images-off="Back"/>
    </Box>)");
  // The second pass needs the first colour back, so the mark has to remember what it replaced. The
  // third shows that it can be applied again.
  for (const bool shown : {true, false, true}) {
    tab.Child("Mark").SetActive(shown);
    EXPECT_EQ(tab.Get<Label>("Name").GetColor(), Color::Rgb(shown ? 0xFF0000 : 0x00FF00));
    EXPECT_EQ(tab.Child("Glow").IsActive(), shown);
    EXPECT_EQ(tab.Get<Image>("Back").IsEnabled(), !shown);
  }
}

TEST_F(StatesTest, AToggleHidesAndLiftsItsParts) {
  const Object& tab = OnCanvas(R"(<Box name="Tab" behaviour="Toggle ToggleHide" hide="Hint" size="100">
      <Box name="Hint" active="false"/><Box name="Face" behaviour="ToggleOnMoveUI" move-size="12"/>
    </Box>)");
  Frames();
  // The checks come before the tap, so the first pass sees the toggle as it was built: off, with a
  // hint that the template had hidden now shown.
  for (const bool on : {false, true, false}) {
    EXPECT_EQ(tab.Child("Hint").IsActive(), !on);
    EXPECT_EQ(tab.Child("Face").AnchoredPosition(), Vec2(0, on ? 12 : 0));
    Tap("Tab");
  }
}

TEST_F(StatesTest, AGreyedButtonShowsItsHintAndStillTakesTaps) {
  const Object& row = OnCanvas(R"(<Row name="Row">
      <Button name="Ok" behaviour="DisableView" grey-buttons="Other" disable-shows="Hint"/>
      <Button name="Other" interactable="false"/><Box name="Hint" active="false"/>
    </Row>)");
  int taps = 0;
  BaseUi::AddEventListener(row.Child("Ok")).OnClick(this, [&] { ++taps; });
  for (const bool enabled : {false, true}) {
    row.Get<DisableView>("Ok").Enable(enabled);
    Tap("Row/Ok");
    EXPECT_EQ(row.Get<Widget>("Ok").IsGreyed(), !enabled);
    EXPECT_EQ(row.Child("Hint").IsActive(), !enabled);
    // Other is not interactable by itself, so it must stay grey even when Ok is enabled again.
    EXPECT_TRUE(row.Get<Widget>("Other").IsGreyed());
  }
  EXPECT_EQ(taps, 2);
}

TEST_F(StatesTest, FollowersTrackTheirButtonButTheLabelWaitsOutAPause) {
  const Object& button = OnCanvas(R"(<Box behaviour="Button" interactable="false">
      <Box behaviour="DisableShow" show="Lock"/><Box name="Lock" active="false"/>
      <Label name="Text" behaviour="DisableTextLabel" color="#FFFFFF" disable-color="#000000"/>
    </Box>)");
  // This one has no button above it to follow, so its Lock must stay as the template has it.
  const Object& alone = OnCanvas(R"(<Box behaviour="DisableShow" show="Lock"><Box name="Lock"/></Box>)");
  const auto& label = button.Get<Label>("Text");
  Frames();
  EXPECT_TRUE(button.Child("Lock").IsActive());
  EXPECT_TRUE(alone.Child("Lock").IsActive());

  // In the pause the lock already follows the button, but the label keeps its disabled colour
  // until game time runs again.
  Time().SetScale(0);
  button.Get<Button>().SetInteractable(true);
  Frames(3);
  EXPECT_FALSE(button.Child("Lock").IsActive());
  EXPECT_EQ(label.GetColor(), kBlack);
  Time().SetScale(1);
  Frames(3);
  EXPECT_EQ(label.GetColor(), kWhite);
}

}  // namespace
}  // namespace velkaro
