#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/template.h"
#include "engine/ui/widget.h"
#include "support/ui_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Vec2 kCorner{20, 20};

std::vector<std::string> messages;

class Recorder : public BaseUi {
  void Note(const std::string& what) const { messages.push_back(Self().Name() + " " + what); }
  void OnActiveModal() override { Note(Canvas().ActiveModal() == &Self() ? "back" : "opened"); }
  void OnActivePanel() override { Note("active"); }
  void OnResultCode(int code) override { Note(std::to_string(code)); }
  void OnResultData(const std::any& data) override { Note(std::any_cast<std::string>(data)); }
};

class CanvasUiTest : public UiTest {
 protected:
  CanvasUiTest() {
    RegisterBehaviours<Recorder>();
    messages.clear();
    for (const char* name : {"A", "B", "C"}) AddPrefab(name, R"(<Dialog behaviour="Recorder"/>)");
    AddPrefab("Stubborn", R"(<Dialog behaviour="ModalMaskNoClose"/>)");
    for (const char* name : {"Day", "Night", "Found"}) {
      OnCanvas(fmt::format(R"(<Screen name="{}" behaviour="Recorder" active="false"/>)", name));
    }
  }

  // From back to front, without the cursor.
  std::string Windows() {
    Frames();
    std::vector<std::string> names;
    for (const Ref<Object>& child : Canvas().Children()) {
      if (child->IsActive() && !Ui().ShouBingOpMark().IsWithin(*child)) names.push_back(child->Name());
    }
    return Join(names, " ");
  }
};

TEST_F(CanvasUiTest, OneMaskLiesUnderTheTopModalAndATapOnItClosesThat) {
  Ui().ShowPanel("Day");
  Ui().ShowModal("Prefabs/A");
  Ui().ShowModal("Found");
  Ui().ShowModal("Prefabs/B");
  EXPECT_EQ(Windows(), "Day A Found Mask B");
  Tap("B/Content");
  EXPECT_EQ(Windows(), "Day A Found Mask B");

  TapAt(kCorner);
  EXPECT_EQ(Windows(), "Day A Mask Found");
  EXPECT_FALSE(Find("B"));
  TapAt(kCorner);
  EXPECT_EQ(Windows(), "Day Mask A");
  EXPECT_TRUE(Find("Found"));
  TapAt(kCorner);
  EXPECT_EQ(Windows(), "Day");
}

TEST_F(CanvasUiTest, ResultsGoToTheModalBelowAndNeverToAPanel) {
  Ui().ShowPanel("Day");
  for (const char* name : {"Prefabs/A", "Prefabs/B", "Prefabs/C"}) Ui().ShowModal(name);
  Ui().CloseModal();
  Ui().CloseModal(3, std::string("Otis"));
  Ui().CloseModal(4, std::string("Juno"));
  EXPECT_THAT(messages, ElementsAre("Day active", "A opened", "B opened", "C opened", "B back", "A back",
                                    "A 3", "A Otis", "Day active"));
}

TEST_F(CanvasUiTest, AModalWithoutAMaskPutsItAwayUntilItCloses) {
  Ui().ShowModal("Prefabs/A");
  Ui().ShowModal("Prefabs/B", {.showMask = false});
  EXPECT_EQ(Windows(), "A B");
  Ui().CloseModal();
  EXPECT_EQ(Windows(), "Mask A");
}

TEST_F(CanvasUiTest, PlacingABuildingKeepsTheFieldBare) {
  Ui().ShowModal("Prefabs/A");
  Ui().ShowModal("Prefabs/B", {.showMask = false, .hideLast = true});
  EXPECT_EQ(Windows(), "B");
  Ui().ShowModal("Prefabs/C");
  Ui().CloseModal();
  EXPECT_EQ(Windows(), "B");
  Ui().CloseModal();
  EXPECT_EQ(Windows(), "A");
}

TEST_F(CanvasUiTest, AMarkedModalClosesOnlyByItself) {
  Object& modal = Ui().ShowModal("Prefabs/Stubborn");
  TapAt(kCorner);
  Press(PadButton::East);
  EXPECT_TRUE(Ui().HasModal<ModalMaskNoClose>());
  Ui().Close(modal);
  EXPECT_EQ(Windows(), "");
}

TEST_F(CanvasUiTest, APanelSweepsAwayTheModalsAndTheirMask) {
  Ui().ShowPanel("Day");
  Ui().ShowModal("Prefabs/A");
  Ui().ShowPanel("Night");
  EXPECT_EQ(Windows(), "Night");
  EXPECT_FALSE(Ui().HasModal());
  EXPECT_EQ(Ui().FindPanel<Recorder>()->Self().Name(), "Night");

  Ui().ClosePanel();
  EXPECT_EQ(Windows(), "Day");
  EXPECT_EQ(messages.back(), "Day active");
}

// Day and night take turns all run long: a screen shown again comes to the top once, not once more each time.
TEST_F(CanvasUiTest, AScreenShownAgainComesToTheTopAndClosingItGoesBackToTheOneBefore) {
  Ui().ShowPanel("Day");
  for (int day = 0; day < 3; ++day) {
    Ui().ShowPanel("Night");
    Ui().ShowPanel("Day");
  }
  Ui().ShowPanel("Day");
  EXPECT_EQ(Windows(), "Day");

  Ui().ClosePanel();
  EXPECT_EQ(Windows(), "Night");
  Ui().ClosePanel();
  EXPECT_EQ(Windows(), "");
}

TEST_F(CanvasUiTest, TheLastPanelHidesAfterTheDelayUnlessTheNewOneHasGone) {
  Ui().ShowPanel("Day");
  Ui().ShowPanel("Prefabs/A", 2);
  Wait(1.9f);
  EXPECT_EQ(Windows(), "Day A");
  Wait(0.2f);
  EXPECT_EQ(Windows(), "A");

  Ui().ShowPanel("Night", 2);
  Ui().ClosePanel();
  Wait(3);
  EXPECT_EQ(Windows(), "A");
}

// A window made for the panel is only destroyed at the end of the frame, so a close in the very frame that
// the delay ends once found it still shown and hid the panel it had gone back to, leaving the screen bare.
TEST_F(CanvasUiTest, APanelClosedAsItsDelayEndsLeavesTheLastOneShown) {
  const auto dayShown = [this] { return At("Day").IsActiveSelf(); };
  Ui().ShowPanel("Day");
  Ui().ShowPanel("Prefabs/A", 0.5f);
  int frames = 0;
  for (; dayShown() && frames < 100; ++frames) Frames();
  Ui().ClosePanel();
  for (int closeAt = frames - 2; closeAt <= frames + 1; ++closeAt) {
    Ui().ShowPanel("Prefabs/A", 0.5f);
    Frames(closeAt);
    Ui().ClosePanel();
    Wait(1);
    EXPECT_EQ(Windows(), "Day") << "closed after " << closeAt << " of the " << frames << " frames";
  }
}

// Backed out of and shown again before the first delay is over, as the first-run tip can be from the title,
// the window has the whole delay again to zoom in over the last panel, and not just what the first one left.
TEST_F(CanvasUiTest, APanelShownAgainWithinTheDelayKeepsTheLastOneForTheWholeDelay) {
  for (const std::string_view name : {"Found", "Prefabs/A"}) {
    Ui().ShowPanel("Day");
    Ui().ShowPanel(name, 2);
    Wait(1);
    Ui().ClosePanel();
    Ui().ShowPanel(name, 2);
    Wait(1.5f);
    const std::string shown(name.substr(name.rfind('/') + 1));
    EXPECT_EQ(Windows(), "Day " + shown) << name;
    Wait(0.6f);
    EXPECT_EQ(Windows(), shown) << name;
    Ui().ClosePanel();
    Ui().ClosePanel();
  }
}

TEST_F(CanvasUiTest, OnlyTheTopDialogShowsItsHeaderAndCloseButton) {
  AddPrefab("Titled", R"(<Dialog title="greeting"/>)");
  const auto seen = [this](std::string_view path) {
    Frames();
    return At(path).Get<Widget>().ShownOpacity() > 0;
  };
  Ui().ShowModal("Prefabs/Titled");
  EXPECT_TRUE(seen("Titled/Content/Title") && seen("Titled/Content/CloseBtn"));
  Ui().ShowModal("Prefabs/A");
  EXPECT_FALSE(seen("Titled/Content/Title") || seen("Titled/Content/CloseBtn"));
  EXPECT_TRUE(seen("A/Content/CloseBtn"));
  Ui().ShowDialog("Really?", "Yes", {});
  EXPECT_FALSE(seen("A/Content/CloseBtn"));

  Ui().CloseDialog();
  EXPECT_TRUE(seen("A/Content/CloseBtn"));
  Ui().CloseModal();
  EXPECT_TRUE(seen("Titled/Content/Title") && seen("Titled/Content/CloseBtn"));
}

TEST_F(CanvasUiTest, CancelClosesASharedDialogUnansweredAndLeavesTheModal) {
  int answers = 0;
  const Action answer(Owner::Forever(), [&] { ++answers; });
  Ui().ShowModal("Prefabs/A");
  Ui().ShowDialog2("Leave?", "Sure?", "Yes", "No", answer, answer);
  Ui().ShowDialog("Really?", "Yes", answer).SetCancelAction(answer);
  EXPECT_EQ(Ui().TopWindow()->Name(), "Dialog");
  for (const char* left : {"Mask A Dialog2", "Mask A", ""}) {
    Press(PadButton::East);
    EXPECT_EQ(Windows(), left);
  }
  EXPECT_EQ(answers, 0);
}

// A part made only to have its pictures rasterised ahead is gone before anything is drawn, even when it is
// made as a scene comes in, after the frame has destroyed what it was done with.
TEST_F(CanvasUiTest, APartRasterisedAheadNeverShows) {
  AddAsset("art/Blue.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="1080">
      <rect width="1920" height="1080" fill="#0000FF"/></svg>)");
  Frames();
  const auto centre = [] {
    return Camera::Screenshot().At(Screen().Size().x / 2, Screen().Size().y / 2).Hex();
  };
  Ui().RasteriseBackdropAhead("Blue");
  EXPECT_EQ(centre(), kScreenGround.Hex());
  Frames();
  EXPECT_EQ(centre(), kScreenGround.Hex());
}

TEST_F(CanvasUiTest, AMissingScreenOrPartIsAnErrorThatNamesIt) {
  EXPECT_THAT([] { Ui().ShowPanel("Dusk"); }, ThrowsMessage<Error>(HasSubstr("not Panel Dusk")));
  EXPECT_THAT([] { Ui().ShowModal("Dusk"); }, ThrowsMessage<Error>(HasSubstr("not Panel Dusk")));
  EXPECT_THAT([] { Ui().AddEventListener("Dusk"); },
              ThrowsMessage<Error>(HasSubstr("GetEventListener nullDusk")));
  EXPECT_FALSE(Ui().TopWindow());
}

}  // namespace
}  // namespace velkaro
