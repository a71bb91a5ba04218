/*
 * Tests three small widgets: the card of a starting role, the card of a survivor, and the switch
 * for the sort order. A card is usually given one subject and then another, and must show and
 * report the later one. Sheets opened from a survivor's card lie above it, so closing them must
 * bring that card back to the top.
 */
#include "app/translation.h"
#include "camp/setup/card_list_manage.h"
#include "camp/survivors/survivor_inst.h"
#include "driver/prepared_runs.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"
#include "ui/framework/ui_geometry.h"
#include "ui/widgets/card.h"
#include "ui/widgets/survivor_det.h"
#include "ui/widgets/time_sort.h"

namespace velkaro {
namespace {

// Being Tracked lets the test name itself as the owner of the callbacks it hands to widgets.
class CardsTest : public UiTest, public Tracked {
 protected:
  SurvivorDet& ShowSurvivor(const SurvivorPtr& survivor) {
    auto& det = Ui().ShowModal<SurvivorDet>("Prefabs/Game/UIView/SurvivorDet");
    det.SetSurvivor(survivor, {0, 70});
    return det;
  }
};

TEST_F(CardsTest, ARoleCardNeedsNoRunAndReportsTheRoleThatItShowsNow) {
  auto& card = Instantiate("Prefabs/Enter/SelRole/Card", Canvas()).Get<Card>();
  const std::vector<CardData> roles = CardListManage::GetCardList();
  card.SetData(roles[0]);
  // No action has been given yet, so this tap must pass without effect.
  Tap("Card");

  std::vector<std::string> picked;
  card.SetData(roles[1], {this, [&](const CardData& role) { picked.push_back(role.id); }});
  card.SetSel(true);
  Tap("Card");
  EXPECT_EQ(picked, std::vector{roles[1].id});
  EXPECT_TRUE(IsShown("Card/SelTip"));
  EXPECT_EQ(card.Get<Label>("SelTip/Desc").Text(),
            Translate(TextId(roles[1].desc), Talent(roles[1].id, RunSetup().StartRoleLevel()).ParamShow()));
}

TEST_F(CardsTest, ASurvivorCardShowsGrowthAndOnlyAWeaponThatIsThere) {
  StartNewRun();
  const SurvivorPtr survivor = Recruit(kFarmerRole, 4);
  survivor->DefenseGrowth = 3;
  survivor->Weapon()->Level = 2;
  SurvivorDet& det = ShowSurvivor(survivor);
  EXPECT_EQ(det.Get<Label>("Defense/Value").Text(),
            fmt::format("{}(<color=#A4DC77>+3</color>)", survivor->FinalDefense()));
  EXPECT_EQ(Text("SurvivorDet/Weapon/LevelBg/Num"), "Lv.2");

  Tap("SurvivorDet/Weapon");
  EXPECT_EQ(Text("WeaponDetModal/Content/Head/Lv"), "Lv.2");
  // The weapon sheet opens at the middle of the survivor's card, shifted by (10, 20).
  EXPECT_EQ(At("WeaponDetModal/Content").Position(), MyHelper::CenterPos(det.Self()) + Vec2(10, 20));
  Tap("WeaponDetModal/Content/Close");

  survivor->SetWeapon(nullptr);
  det.SetSurvivor(survivor);
  EXPECT_FALSE(IsShown("SurvivorDet/Weapon"));
}

TEST_F(CardsTest, TheOccupationOfTheSurvivorShownOpensOnceAboveThePointer) {
  StartNewRun();
  // The card is switched from the haggler to the farmer before the tap, so the occupation that
  // opens must be the farmer's.
  ShowSurvivor(Recruit(kHagglerRole)).SetSurvivor(Recruit(kFarmerRole, 4));
  Tap("SurvivorDet/Top/IconBg");
  EXPECT_EQ(Text("OccDetModal/Content/Name"), "Farmer");
  EXPECT_EQ(Text("OccDetModal/Content/Level"), "Lv.4");
  EXPECT_LT(Distance(At("OccDetModal/Content").Position(), Pointer().Position() + Vec2(0, 100)), 1);
  // A tap on the sheet closes it. One tap is enough to get back to the card, so only one sheet had
  // opened.
  TapAt(At("OccDetModal/Content").Position());
  EXPECT_TRUE(Ui().ActiveModal()->Has<SurvivorDet>());

  Tap("SurvivorDet/Top/IconBg");
  Key("return");
  Frames(2);
  EXPECT_TRUE(Ui().ActiveModal()->Has<SurvivorDet>());
}

TEST_F(CardsTest, TheSortSwitchFlipsItsWordsAndTellsItsList) {
  auto& sort = OnCanvas(R"(<TimeSort name="Sort"/>)").Get<TimeSort>();
  std::vector<bool> orders;
  sort.SetSortAction({this, [&](bool down) { orders.push_back(down); }});
  sort.SetSortDown(true);
  Tap("Sort");
  EXPECT_EQ(Text("Sort"), "Newest first");
  Tap("Sort");
  EXPECT_EQ(Text("Sort"), "Oldest first");
  // SetSortDown() itself reports the first true; the two taps report false and then true.
  EXPECT_EQ(orders, (std::vector{true, false, true}));
}

}  // namespace
}  // namespace velkaro
