/*
 * Checks the small survivor widgets one at a time, each put on a bare canvas and filled directly
 * instead of being reached through a screen. The founder of a new run is the usual subject. A test
 * sets the survivor's fields, hands the survivor to the widget and then reads which child parts
 * are visible. That visibility is condensed into a string of part names, so parts that wrongly
 * appear fail the comparison just as missing ones do.
 */
#include "app/translation.h"
#include "config/global_keys.h"
#include "driver/prepared_runs.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/template.h"
#include "support/ui_test.h"
#include "ui/widgets/survivors/energy_conts.h"
#include "ui/widgets/survivors/simple_survivor_list_cont.h"
#include "ui/widgets/survivors/survivor_equip_choose_item.h"
#include "ui/widgets/survivors/survivor_live_dead_cont.h"
#include "ui/widgets/survivors/survivor_middle_cont.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SurvivorWidgetsTest : public UiTest {
 protected:
  // Those of the parts that are shown, with blanks between them.
  std::string Shown(std::string_view parent, std::initializer_list<const char*> parts) {
    // The result follows the order of the given list, not that of the widget's children, so
    // expected strings must use the same order.
    std::vector<std::string> shown;
    for (const char* part : parts) {
      if (IsShown(fmt::format("{}/{}", parent, part))) shown.emplace_back(part);
    }
    return Join(shown, " ");
  }
  SurvivorLiveDeadCont& NewOutcomeCell() {
    // The old cell is destroyed at once, because the tests find a cell by its name and two of that
    // name would make the lookup ambiguous.
    if (const Ref<Object> old = Find("SurvivorItem")) old->DestroyNow();
    return Instantiate("Prefabs/Game/Night/SurvivorItem", Canvas()).Get<SurvivorLiveDeadCont>();
  }
  std::string Outcome() { return Shown("SurvivorItem/Content", {"Image", "FuShang", "Dead"}); }

  // The initializer starts the run, so the camp exists before any test body. The reference stays
  // usable as long as the founder is kept alive.
  SurvivorInst& _survivor = *StartNewRun().Survivors().front();
};

TEST_F(SurvivorWidgetsTest, EnergyTurnsYellowAndRedJustBelowEachThreshold) {
  SetGlobal(kGreenEnergyFrom, "60");
  SetGlobal(kYellowEnergyFrom, "30");
  auto& light = OnCanvas(R"(<EnergyLight name="Light"/>)").Get<SurvivorEnergyStatusCont>();
  auto& number = OnCanvas(R"(<EnergyValue name="Number"/>)").Get<EnergyCont>();
  // Each threshold belongs to the better colour: 30 is already yellow and 60 already green, while
  // 29 and 59 are not. The lamp lights one colour at a time, but the number keeps its yellow mark
  // on when the red one appears at 29.
  const std::tuple<int, const char*, const char*> cases[] = {
      {29, "Red", "Yellow Red"}, {30, "Yellow", "Yellow"}, {59, "Yellow", "Yellow"}, {60, "Green", ""}};
  for (const auto& [energy, lamp, marks] : cases) {
    _survivor.SetEnergy(energy);
    light.Set(_survivor);
    number.Set(_survivor);
    EXPECT_EQ(Shown("Light", {"Green", "Yellow", "Red"}), lamp) << energy;
    EXPECT_EQ(Shown("Number", {"Yellow", "Red"}), marks) << energy;
    EXPECT_EQ(Text("Number"), std::to_string(energy));
  }
}

TEST_F(SurvivorWidgetsTest, ThePhotoShowsASurvivorOrIsCovered) {
  auto& photo = OnCanvas(R"(<SurvivorPhoto name="Photo"/>)").Get<SurvivorMiddleCont>();
  const SurvivorPtr veteran = Recruit(kFarmerRole, 7);
  photo.Set(veteran.get());
  EXPECT_FALSE(IsShown("Photo/Empty"));
  EXPECT_EQ(Text("Photo/Top"), veteran->NickNameLocalization() + " 7");
  EXPECT_EQ(At("Photo/Icon").Get<Skeleton>().Skins(), SkinNames(*veteran));
  // The same photo is reused, so a null survivor must cover what was shown before.
  photo.Set(nullptr);
  EXPECT_TRUE(IsShown("Photo/Empty"));
}

TEST_F(SurvivorWidgetsTest, AChoiceIsFoundAgainByItsSurvivorsId) {
  OnCanvas("<SurvivorChoice/>").Get<SurvivorEquipChooseItem>().Set(_survivor);
  // The lookup by id works because Set gives the item its survivor's id as a name.
  EXPECT_EQ(Text(_survivor.Id()), _survivor.NickNameLocalization());
  EXPECT_EQ(At(_survivor.Id() + "/AvatarMask/Avatar").Get<Skeleton>().Skins(), SkinNames(_survivor));
}

TEST_F(SurvivorWidgetsTest, TheKnockedDownAreInjuredUnlessTheyWereNearDeath) {
  NewOutcomeCell().Set(_survivor, false);
  EXPECT_EQ(Outcome(), "Image");
  _survivor.SetIsDead(true);
  NewOutcomeCell().Set(_survivor, false);
  EXPECT_EQ(Outcome(), "FuShang");
  // The survivor is already down, so raising the infection is all that turns the outcome from
  // injured to dead.
  _survivor.ganRanDu = 2;
  NewOutcomeCell().Set(_survivor, false);
  EXPECT_EQ(Outcome(), "Dead");
  // A time scale of 0 freezes the figure of the dead.
  EXPECT_EQ(At("SurvivorItem/Content/Icon").Get<Skeleton>().TimeScale(), 0);
  Tap("SurvivorItem/Content/Dead");
  ASSERT_TRUE(IsShown("SurvivorDetModal"));
  EXPECT_EQ(Text("SurvivorDetModal/Content/WorkTip"), Translate(TextId("2636")));
}

TEST_F(SurvivorWidgetsTest, AnInjuryIsExplainedWithTheInfectionOfWhereItHappened) {
  SetGlobal(kKnockDownInfection, "0.1");
  SetGlobal(kExpeditionInjuryInfection, "0.3");
  for (const auto& [isFromTanSuo, infection] : {std::pair(false, "10%"), std::pair(true, "30%")}) {
    // The founder is not down here, so it is the last argument that makes the cell show an injury.
    // The second one selects which of the two infections is explained.
    NewOutcomeCell().Set(_survivor, isFromTanSuo, false, true);
    Tap("SurvivorItem/Content/FuShang/Image");
    EXPECT_THAT(Text("TipDialog3/Content/Desc"), HasSubstr(infection));
    // The dialog is closed so that the next round reads its own text.
    Tap("TipDialog3/Content/Close");
  }
}

TEST_F(SurvivorWidgetsTest, AColumnStartsDescendingAndTurnsRoundWhenChosenAgain) {
  Object& row = OnCanvas(R"(<Row name="Row"><SortHeader name="A"/><SortHeader name="B"/></Row>)");
  auto& table = row.Add<SimpleSurvivorListCont>();
  // Each result holds the column, the direction and the visible arrows, where 1 means descending
  // and -1 ascending.
  const auto choose = [&](const char* header, int column) {
    table.SetTh(row.Child(header), column);
    return fmt::format("{} {} {}", table.SortType(), table.Sort(),
                       Shown("Row", {"A/SortUp", "A/SortDown", "B/SortUp", "B/SortDown"}));
  };
  EXPECT_EQ(choose("A", 1), "1 1 A/SortDown");
  EXPECT_EQ(choose("A", 1), "1 -1 A/SortUp");
  // Another column starts at 1 again, although the last direction was -1, and the arrow of the old
  // header goes out.
  EXPECT_EQ(choose("B", 2), "2 1 B/SortDown");
}

TEST_F(SurvivorWidgetsTest, SortingByLevelLeavesTheRosterAlone) {
  const SurvivorPtr founder = _survivor.Shared();
  const SurvivorPtr highest = Recruit(kFarmerRole, 9);
  const SurvivorPtr middle = Recruit(kFarmerRole, 5);
  EXPECT_THAT(SimpleSurvivorListCont::SortLevel(1), ElementsAre(highest, middle, founder));
  EXPECT_THAT(SimpleSurvivorListCont::SortLevel(-1), ElementsAre(founder, middle, highest));
  // The roster keeps the order in which they joined, so SortLevel must have sorted a copy.
  EXPECT_THAT(Camp().Survivors(), ElementsAre(founder, highest, middle));
}

}  // namespace
}  // namespace velkaro
