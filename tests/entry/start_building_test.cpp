/*
 * Drives the choice of a start building by tapping through the screens, then compares what they
 * show with RunSetup() and, once the run has started, with the camp. The fixture brings each test
 * to the run setup; from there the way goes through the list, a building's page and the plot
 * chooser. StartBuildId and StartBuildPos are the state these steps share: the chooser's OkBtn
 * sets both, RemoveBtn clears both, and the started run places the building from them. An id of ""
 * with plot 0 means that nothing is chosen.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "buildings/build_controller.h"
#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "rules/ids.h"
#include "support/game_test.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

using testing::IsEmpty;

// Ends in a slash so that a child can be appended: "#1" is the second entry, as the count starts
// at 0. Code that needs the container itself cuts the slash off.
const std::string kList = "FaZheConfigBuildModal/Content/List/Viewport/Content/";
const std::string kDetail = "FaZheConfigBuildDetailModal/Content/";
const std::string kPlots = "FaZheChooseBuildPosModal/Content/";

// The run setup, with the rule that allows a start building.
class StartBuildingTest : public GameTest {
 protected:
  // The guide flag and the rule lists are set after the boot and before NewGame is tapped. With
  // the guide marked as done, the difficulty dialog leads straight to the setup, and Wait(2) gives
  // that screen time to finish its zoom.
  StartBuildingTest() {
    BootToTitle();
    PersistentData::SetBool(kDayGuideDoneKey, true);
    Stats().unlockFaZheIds = Stats().lastOpenFaZheIds = {5};
    Stats().IsFaZheAdLooked = true;
    Tap("EnterPanel/Screen/NewGame");
    Tap("DifficultChooseModal/Content/OkBtn");
    Wait(2);
  }
  void Page(const std::string& button) {
    Tap(kDetail + button);
    Wait(1);
  }
  // From the list, through a building's page, to the plot chooser.
  void ChoosePlotFor(int listIndex) {
    // Starts on the setup screen and leaves the plot chooser open. Entry 0 is the main house,
    // whose page does not open, so callers have to pass 1 or more.
    Tap("FaZheConfigModal/List/Build/Arrow");
    Tap(*At(kList.substr(0, kList.size() - 1)).Children().at(listIndex));
    Tap(kDetail + "ChooseBtn");
  }
  bool IsOkOn() const { return At(kPlots + "OkBtn").Get<Button>().IsInteractable(); }
};

TEST_F(StartBuildingTest, ABuildingGoesOnThePlotLastPickedAndTheSetupShowsIt) {
  Tap("FaZheConfigModal/List/Build/Arrow");
  // The main house is in every camp: it is greyed, not ticked and opens nothing.
  Object& house = At(kList + "#0");
  EXPECT_TRUE(house.Child("Disable").IsActiveSelf());
  EXPECT_FALSE(house.Child("ChooseBtn").IsActiveSelf());
  EXPECT_FALSE(house.Get<Toggle>().IsInteractable());
  Tap(house);
  EXPECT_FALSE(Find("FaZheConfigBuildDetailModal"));
  EXPECT_THAT(Flaws(&At("FaZheConfigBuildModal")), IsEmpty());

  Tap(kList + "#1");
  EXPECT_TRUE(IsShown(kDetail + "ChooseBtn"));
  EXPECT_FALSE(IsShown(kDetail + "RemoveBtn"));
  // Paging back round to the main house offers no second one.
  Page("LeftBtn");
  EXPECT_FALSE(IsShown(kDetail + "ChooseBtn"));
  EXPECT_EQ(Text(kDetail + "Tip"), "Every camp has its main house already.");
  // Entry 0 is up, so two turns to the right end on entry 2, the infirmary: the id checked below
  // and the entry ticked at the end.
  Page("RightBtn");
  Page("RightBtn");
  Tap(kDetail + "ChooseBtn");
  EXPECT_FALSE(Find("FaZheConfigBuildDetailModal"));

  // With no plot picked the button is off, and a tap on the main house's plot picks nothing. The
  // tap on OkBtn must therefore leave the chooser open.
  EXPECT_FALSE(IsOkOn());
  Tap(kPlots + "List/9");  // the main house's
  EXPECT_FALSE(IsShown(kPlots + "List/9/Select"));
  Tap(kPlots + "OkBtn");
  EXPECT_TRUE(Find("FaZheChooseBuildPosModal"));
  Tap(kPlots + "List/4");
  Tap(kPlots + "List/7");
  EXPECT_FALSE(IsShown(kPlots + "List/4/Select"));
  EXPECT_TRUE(IsShown(kPlots + "List/7/Select"));
  EXPECT_THAT(Flaws(&At("FaZheChooseBuildPosModal")), IsEmpty());
  Tap(kPlots + "OkBtn");

  EXPECT_EQ(RunSetup().StartBuildId, kInfirmary.String());
  EXPECT_EQ(RunSetup().StartBuildPos, 7);
  EXPECT_FALSE(velkaro::Canvas().HasModal());
  EXPECT_EQ(Text("FaZheConfigModal/List/Build/Build/Name"), "Infirmary");
  EXPECT_TRUE(IsShown("FaZheConfigModal/List/Build/Build"));
  for (int plot = 1; plot <= 10; ++plot) {
    EXPECT_EQ(IsShown(fmt::format("FaZheConfigModal/List/Build/Build/Preview/{}/Select", plot)), plot == 7);
  }

  // The list ticks the chosen building when it opens again.
  Tap("FaZheConfigModal/List/Build/Arrow");
  EXPECT_TRUE(At(kList + "#2").Get<Toggle>().IsOn());
}

TEST_F(StartBuildingTest, BackFromThePlotsChangesNothing) {
  ChoosePlotFor(1);
  Tap(kPlots + "List/3");
  Tap(kPlots + "BackBtn");
  EXPECT_TRUE(IsShown("FaZheConfigBuildModal"));
  EXPECT_EQ(RunSetup().StartBuildId, "");
  EXPECT_EQ(RunSetup().StartBuildPos, 0);
}

TEST_F(StartBuildingTest, TheStartBuildingOpensAloneAndCanBeTakenOut) {
  Tap("FaZheConfigModal/List/Build");
  EXPECT_FALSE(Find("FaZheConfigBuildDetailModal"));  // there is none yet

  // Both fields are written directly, which skips the chooser. The page that opens from the box is
  // for this one building, so it offers neither choosing nor paging.
  RunSetup().StartBuildId = kFarm.String();
  RunSetup().StartBuildPos = 2;
  Tap("FaZheConfigModal/List/Build");
  for (const char* browsing : {"ChooseBtn", "LeftBtn", "RightBtn"}) EXPECT_FALSE(IsShown(kDetail + browsing));
  Tap(kDetail + "Close");
  EXPECT_EQ(RunSetup().StartBuildId, kFarm.String());

  Tap("FaZheConfigModal/List/Build");
  // It may be chosen again, so taking it out is not red.
  EXPECT_NE(Find(kDetail + "RemoveBtn")->Get<Image>().GetPicture()->Name(), "Ui/button-danger");
  Tap(kDetail + "RemoveBtn");
  EXPECT_EQ(RunSetup().StartBuildId, "");
  EXPECT_EQ(RunSetup().StartBuildPos, 0);
  EXPECT_TRUE(IsShown("FaZheConfigModal/List/Build/Empty"));
}

// The chooser's map and the camp's ground number their plots alike, so the building stands where it was put.
TEST_F(StartBuildingTest, TheRunStartsWithTheBuildingOnThePlotThatWasPicked) {
  std::map<std::string, Vec2> onMap;
  for (const int pos : {2, 4, 7, 10}) {
    ChoosePlotFor(2);
    Tap(kPlots + fmt::format("List/{}", pos));
    // The positions are copied while the chooser is open, since OkBtn closes it. The ground's
    // children go by the same names, which serve as keys.
    for (const Ref<Object>& tile : At(kPlots + "List").Children()) onMap[tile->Name()] = tile->Position();
    Tap(kPlots + "OkBtn");
  }
  EXPECT_EQ(RunSetup().StartBuildPos, 10);
  Tap("FaZheConfigModal/OkBtn");
  WaitFor("StartGamePanel/Start");
  Tap("StartGamePanel/Start");

  const BuildPtr infirmary = Camp().FindBuild(kInfirmary);
  ASSERT_TRUE(infirmary);
  EXPECT_EQ(infirmary->pos, 10);
  EXPECT_EQ(Builds::Instance().Controller(*infirmary)->Self().Name(), "10");
  const Object& ground = Builds::Instance().Self();
  // The map and the ground need not share an origin or a scale, so both are measured from the main
  // house on plot 9, and only the side on which a plot lies is compared. A plot 30 to the right on
  // the map passes with 2 to the right on the ground, but not with -2.
  const Vec2 houseOnMap = onMap.at("9");
  const Vec2 houseOnGround = ground.Child("9").Position();
  for (const auto& [name, place] : onMap) {
    if (name == "9") continue;
    const Vec2 fromHouse = place - houseOnMap;
    const Vec2 onGround = ground.Child(name).Position() - houseOnGround;
    EXPECT_EQ(fromHouse.x > 0, onGround.x > 0) << name;
    EXPECT_EQ(fromHouse.y > 0, onGround.y > 0) << name;
  }
}

// The turret's barrage takes 30% at level 1 and 4% more a level, and the rule starts a building at level 2.
TEST_F(StartBuildingTest, EachViewOfTheStartBuildingGivesWhatItDoesAtItsStartLevel) {
  // The figures below rest on this level: 30% + (2 - 1) * 4% = 34%. At another level the text
  // checks would fail without telling why, so the test stops here first.
  ASSERT_EQ(CardListManage::StartBuildLevel(), 2);
  Tap("FaZheConfigModal/List/Build/Arrow");
  const std::string inList = Text(kList + "#1/Desc");
  Tap(kList + "#1");
  const std::string inDetail = Text(kDetail + "Mask/BuildDet/Desc");
  Tap(kDetail + "ChooseBtn");
  Tap(kPlots + "List/4");
  Tap(kPlots + "OkBtn");
  ASSERT_EQ(RunSetup().StartBuildId, kTurret.String());
  for (const std::string& description : {inList, inDetail, Text("FaZheConfigModal/List/Build/Build/Desc")}) {
    EXPECT_THAT(description, testing::HasSubstr("34%"));
  }

  Tap("FaZheConfigModal/OkBtn");
  WaitFor("StartGamePanel/Start");
  Tap("StartGamePanel/Start");
  const BuildPtr turret = Camp().FindBuild(kTurret);
  ASSERT_TRUE(turret);
  EXPECT_EQ(turret->paramsShow().at(1).Text(), "34%");
}

// A description that fits its box stands still; only a longer one scrolls.
TEST_F(StartBuildingTest, OnlyADescriptionTooLongForItsBoxScrolls) {
  Tap("FaZheConfigModal/List/Build/Arrow");
  Frames();
  // Both kinds are counted, so that the test cannot pass on a list in which nothing, or
  // everything, overflows.
  int still = 0;
  int scrolling = 0;
  int index = 0;
  for (const Ref<Object>& item : At(kList.substr(0, kList.size() - 1)).Children()) {
    const bool overflows =
        item->Get<Widget>("Desc/Viewport/Content").Height() > item->Get<Widget>("Desc").Height();
    EXPECT_EQ(item->Get<ScrollView>("Desc").IsEnabled(), overflows) << index++;
    ++(overflows ? scrolling : still);
  }
  EXPECT_GT(still, 0);
  EXPECT_GT(scrolling, 0);
}

}  // namespace
}  // namespace velkaro
