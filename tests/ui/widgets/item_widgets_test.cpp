/*
 * Tests the widgets that lists and sheets of items are built from: the number stepper, the item
 * cell, the grid of stacks, the weapon list with its drop-down, and the weapon card. StepperTest
 * needs no run; ItemWidgetsTest starts one, because cells and lists read the camp's warehouse.
 * Helpers build weapons and stacks with chosen creation times, which decide the sort order, and
 * others turn what is on screen into strings or lists that can be compared at once.
 */
#include "camp/rewards/reward_item.h"
#include "config/tables.h"
#include "driver/prepared_runs.h"
#include "engine/anim/skeleton.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/ui_test.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/items/add_reduce_num_view.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/item_slot_list_cont.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/items/weapon_list_cont.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kMachete = "1";
constexpr std::string_view kNailBat = "2";
constexpr std::string_view kPistol = "3";
constexpr std::string_view kRifle = "4";

class ItemWidgetsTest : public UiTest {
 protected:
  ItemWidgetsTest() { StartNewRun(); }

  static ItemPtr Weapon(std::string_view kind, int level, int64_t time = 1) {
    const ItemPtr weapon = InventoryItem::GetNewWeaponItem(kind, level);
    weapon->CreateTime = time;
    return weapon;
  }
  // One item serves for each arrival, with its time rewritten before it is added. Times {10, 40}
  // thus give a stack of two whose first arrival is 10 and whose latest is 40.
  static SlotPtr Stack(ItemPtr item, std::initializer_list<int64_t> times, bool isNew = false) {
    const auto slot = std::make_shared<ItemSlot>(99);
    for (const int64_t time : times) {
      item->CreateTime = time;
      slot->AddItem(item, 1, isNew);
    }
    return slot;
  }

  std::vector<std::string> NamesIn(const std::string& grid) {
    // The grid gets time to build its cells before they are counted.
    Frames();
    std::vector<std::string> names;
    for (int i = 0; i < At(grid + "/Viewport/Content").ChildCount(); ++i) {
      names.push_back(Text(fmt::format("{}/Viewport/Content/#{}/Name", grid, i)));
    }
    return names;
  }
  std::vector<std::string> MarksOnCard() {
    std::vector<std::string> marks;
    // Marks are gathered stat by stat, Up before Down, so the expected lists must keep that order.
    for (const char* stat : {"Head/Lv", "Box/Attack", "Box/Speed", "Box/Range"}) {
      for (const char* mark : {"Up", "Down"}) {
        const std::string path = fmt::format("{}/{}", stat, mark);
        if (IsShown("Card/" + path)) marks.push_back(path);
      }
    }
    return marks;
  }
};

class StepperTest : public UiTest {
 protected:
  void Set(int value, int max, int step) {
    // Calls are collected in _told across repeated Set() calls, and Set() itself already reports
    // the starting value.
    _stepper.Set(value, max, step, {&_stepper, [this](int told) { _told.push_back(told); }});
  }
  // Such as "- 2 +": a greyed button is left out.
  std::string Face() {
    const auto sign = [this](const char* path, const char* text) {
      return At(path).Get<DisableView>().IsEnable() ? text : "";
    };
    return fmt::format("{}{}{}{}", sign("Num/Reduce", "- "), Text("Num/Value"), sign("Num/Add", " +"),
                       IsShown("Num/Max") ? " max" : "");
  }

  AddReduceNumView& _stepper = OnCanvas(R"(<Stepper name="Num"/>)").Get<AddReduceNumView>();
  std::vector<int> _told;
};

// From 1 in steps of 2: 3, then 5 cut to 4. A press at the maximum reports 4 again. Going down
// gives 2, then 0 raised to 1. With the report from Set() that makes six.
TEST_F(StepperTest, StepsBetweenOneAndTheMaximumAndReportsEveryPress) {
  Set(1, 4, 2);
  EXPECT_EQ(Face(), "1 +");
  Tap("Num/Add");
  EXPECT_EQ(Face(), "- 3 +");
  Tap("Num/Add");
  EXPECT_EQ(Face(), "- 4 max");
  Tap("Num/Add");
  EXPECT_FALSE(IsShown("UiTip"));
  Tap("Num/Reduce");
  Tap("Num/Reduce");
  EXPECT_THAT(_told, ElementsAre(1, 3, 4, 4, 2, 1));
}

TEST_F(StepperTest, TooHighAValueBecomesZeroAndAMaximumOfZeroHoldsItThere) {
  // 5 is above the maximum of 3 and becomes 0, not 3.
  Set(5, 3, 1);
  EXPECT_EQ(Face(), "0 +");

  // The tip at the maximum appears once a text has been set for it; the test above set none and
  // got no tip.
  _stepper.SetFullTipTextId(TextId{"stepper.max"});
  Set(0, 0, 1);
  EXPECT_EQ(Face(), "0 max");
  Tap("Num/Add");
  WaitFor("UiTip");
  EXPECT_EQ(Text("UiTip"), "Max");
  EXPECT_THAT(_told, ElementsAre(0, 0, 0));
}

TEST_F(ItemWidgetsTest, ACellShowsAWeaponsLevelAndAnythingElsesCount) {
  auto& cell = OnCanvas(R"(<ItemCell name="Cell" named="true"/>)").Get<ItemSlotItemCont>();
  // For a weapon the level takes the place of the count, so the 1 passed here is not shown.
  cell.SetItem(*Weapon(kPistol, 7), 1);
  EXPECT_EQ(Text("Cell"), "Lv.7 Pistol");
  cell.SetItem(RewardItem(InventoryItem::GenWaterItem(), 12));
  EXPECT_EQ(Text("Cell"), "12 Water");

  Camp().Warehouse().AddItem(InventoryItem::GetNewCaiLiaoItem("1"), 5);
  // No count is passed: the cell looks up the five that were just added.
  cell.SetItemInWarehouse(ItemType::CaiLiao, "1");
  EXPECT_EQ(Text("Cell/NumBg"), "5");
}

TEST_F(ItemWidgetsTest, ACellShowsRewardsThatAreNoItems) {
  auto& cell = OnCanvas(R"(<ItemCell name="Cell" named="true"/>)").Get<ItemSlotItemCont>();
  const auto icon = [this] { return At("Cell/Icon").Get<Image>().GetPicture(); };
  cell.SetItem(RewardItem(RewardType::Exp, 40));
  EXPECT_EQ(Text("Cell"), "40");
  // Pictures are compared by address, which relies on Load() giving the same object for the same
  // name.
  EXPECT_EQ(icon(), &Picture::Load("InventoryIcon/exp"));
  cell.SetItem(RewardItem(RewardType::JinBi, 300));
  EXPECT_EQ(Text("Cell"), "300");
  EXPECT_EQ(icon(), &Picture::Load("InventoryIcon/jinbi"));

  RewardItem person(RewardType::Survivor, 1);
  person.survivor = Camp().Survivors().front();
  cell.SetItem(person);
  // A survivor shows no count although the reward's number is 1, and a portrait replaces the icon.
  EXPECT_EQ(Text("Cell"), "");
  EXPECT_FALSE(IsShown("Cell/Icon"));
  EXPECT_TRUE(IsShown("Cell/Mask"));
  EXPECT_THAT(At("Cell/Mask/Skin").Get<Skeleton>().Skins(), testing::Not(IsEmpty()));
  // The newcomer can be looked at, not yet given orders.
  Tap("Cell");
  ASSERT_TRUE(IsShown("SurvivorDetModal"));
  EXPECT_FALSE(At("SurvivorDetModal/Content/quZhu").Get<Button>().IsInteractable());
}

TEST_F(ItemWidgetsTest, AGridSortsByEachStacksFirstOrLatestArrival) {
  auto& grid = OnCanvas(R"(<ItemGrid name="Grid" empty="weapon_list.empty"/>)").Get<ItemSlotListCont>();
  // The water is both the oldest and the newest.
  const std::vector slots = {Stack(InventoryItem::GenFoodItem(), {20}), Stack(Weapon(kPistol, 1), {30}),
                             Stack(InventoryItem::GenWaterItem(), {10, 40})};
  // Ascending order uses each stack's first arrival: water 10, food 20, pistol 30.
  grid.SetInventorys(slots, true);
  EXPECT_THAT(NamesIn("Grid"), ElementsAre("Water", "Food", "Pistol"));
  // Descending order uses the latest arrival: water 40, pistol 30, food 20. The water leads both
  // ways.
  grid.SetInventorys(slots, false);
  EXPECT_THAT(NamesIn("Grid"), ElementsAre("Water", "Pistol", "Food"));
  EXPECT_FALSE(IsShown("Grid/NoTip"));

  grid.SetInventorys({}, false);
  EXPECT_THAT(NamesIn("Grid"), IsEmpty());
  EXPECT_TRUE(IsShown("Grid/NoTip"));
}

TEST_F(ItemWidgetsTest, AGridsCellsAreMarkedNamedAndTapped) {
  auto& grid = OnCanvas(R"(<ItemGrid name="Grid" size="800 400"/>)").Get<ItemSlotListCont>();
  const SlotPtr water = Stack(InventoryItem::GenWaterItem(), {20}, true);
  SlotPtr tapped;
  grid.SetClickAction({&grid, [&](SlotPtr slot) { tapped = slot; }});
  // Ascending order puts the food from 10 in cell 0 and the water from 20 in cell 1, so the New
  // mark belongs on cell 1.
  grid.SetInventorys({water, Stack(InventoryItem::GenFoodItem(), {10})}, true);
  EXPECT_FALSE(IsShown("Grid/Viewport/Content/#0/New"));
  EXPECT_TRUE(IsShown("Grid/Viewport/Content/#1/New"));

  Hover("Grid/Viewport/Content/#1");
  EXPECT_EQ(Text("HoverTip"), "Water");
  Tap("Grid/Viewport/Content/#1");
  // The handler receives the very slot that was put in, not a copy.
  EXPECT_EQ(tapped, water);
  EXPECT_TRUE(IsPlaying(AudioId{"66"}));
}

TEST_F(ItemWidgetsTest, TheWeaponListFollowsItsDropDownAndStartsAfreshWhenShown) {
  Object& list = OnCanvas(R"(<WeaponList name="List" size="900 600"/>)");
  EXPECT_TRUE(IsShown("List/ScrollBox/NoTip"));
  const ItemPtr machete = Weapon(kMachete, 2, 10);
  // Added in neither time nor level order, so that no sort can pass by leaving them as they came.
  for (const ItemPtr& weapon :
       {Weapon(kPistol, 2, 30), machete, Weapon(kRifle, 1, 40), Weapon(kNailBat, 3, 20)}) {
    Camp().Warehouse().AddItem(weapon, 1);
  }

  // Option 1 is newest first, 2 highest level first and 3 lowest level first. The pistol and the
  // machete are both level 2, and the older machete comes first either way. Option 0, oldest
  // first, is what the list starts with.
  const std::pair<int, std::vector<std::string>> orders[] = {
      {1, {"Assault Rifle", "Pistol", "Nail Bat", "Machete"}},
      {2, {"Nail Bat", "Machete", "Pistol", "Assault Rifle"}},
      {3, {"Assault Rifle", "Machete", "Pistol", "Nail Bat"}}};
  for (const auto& [option, names] : orders) {
    Tap("List/Sort");
    Tap(fmt::format("DropdownList/List/Options/#{}", option));
    EXPECT_EQ(NamesIn("List/ScrollBox"), names) << option;
  }

  // Hiding and showing the list drops the last choice, option 3, and returns it to oldest first.
  list.SetActive(false);
  list.SetActive(true);
  EXPECT_EQ(Text("List/Sort"), "Oldest first");
  EXPECT_THAT(NamesIn("List/ScrollBox"), ElementsAre("Machete", "Nail Bat", "Pistol", "Assault Rifle"));
  ItemPtr tapped;
  list.Get<WeaponListCont>().OnWeaponClick.Connect(&list, [&](ItemPtr weapon) { tapped = weapon; });
  Tap("List/ScrollBox/Viewport/Content/#0");
  EXPECT_EQ(tapped, machete);
  // Neither showing the list nor tapping a weapon clears its new mark in the warehouse.
  EXPECT_TRUE(Camp().Warehouse().HasNew(ItemType::Weapon));
}

TEST_F(ItemWidgetsTest, AWeaponsCardGivesItsNumbersAndItsFeatureIfAny) {
  auto& card = OnCanvas(R"(<WeaponCard name="Card"/>)").Get<WeaponDetCont>();
  const ItemPtr rifle = Weapon(kRifle, 3);
  rifle->FeatureInst = {.id = 2, .level = 4};
  // The tables are changed before SetData(), which reads them. A cooldown of 1200 milliseconds is
  // shown as attacks per second, 1 / 1.2 = 0.83, and 0.35 in the column for feature level 4
  // becomes 35%.
  TablesUtil::SetCell("TbWeapon", kRifle, "AttackCd", "1200");
  TablesUtil::SetCell("TbWeapon", kRifle, "AttackRange", "420");
  TablesUtil::SetCell("TbWeaponFeature", "2", "Level4", "0.35");
  card.SetData(*rifle);
  EXPECT_EQ(Text("Card/Head/Txt1"), "Assault Rifle");
  EXPECT_EQ(Text("Card/Head/Lv"), "Lv.3");
  EXPECT_EQ(Text("Card/Box/Attack/Value"), std::to_string(rifle->WeaponAttack(false)));
  EXPECT_EQ(Text("Card/Box/Speed/Value"), "0.83");
  EXPECT_EQ(Text("Card/Box/Range/Value"), "420");
  EXPECT_EQ(Text("Card/Feature/Level"), "Lv.4");
  EXPECT_THAT(Text("Card/Feature/Desc"), testing::HasSubstr("35%"));
  EXPECT_FALSE(IsShown("Card/Feature/Empty"));

  card.SetData(*Weapon(kPistol, 1));
  // The whole feature box now reads as just the empty notice, so nothing of the rifle's feature is
  // left on the reused card.
  EXPECT_EQ(Text("Card/Feature"), Text("Card/Feature/Empty"));
  EXPECT_TRUE(IsShown("Card/Feature/Empty"));
}

TEST_F(ItemWidgetsTest, AWeaponsCardMarksWhereItIsBetterOrWorse) {
  auto& card = OnCanvas(R"(<WeaponCard name="Card"/>)").Get<WeaponDetCont>();
  // The rifle is the quicker and reaches further; the bat hits harder.
  const ItemPtr rifle = Weapon(kRifle, 2);
  const ItemPtr bat = Weapon(kNailBat, 3);
  // The first weapon is the one shown, the second the one it is measured against. Swapping them
  // below must turn each mark round.
  card.SetData(*rifle, bat.get());
  EXPECT_THAT(MarksOnCard(), ElementsAre("Head/Lv/Down", "Box/Attack/Down", "Box/Speed/Up", "Box/Range/Up"));
  card.SetData(*bat, rifle.get());
  EXPECT_THAT(MarksOnCard(), ElementsAre("Head/Lv/Up", "Box/Attack/Up", "Box/Speed/Down", "Box/Range/Down"));
  // With nothing to compare, the marks from the call before must go.
  card.SetData(*bat);
  EXPECT_THAT(MarksOnCard(), IsEmpty());
  // Equal numbers earn neither mark. The copy lasts only until this statement ends, so the card
  // may use it during the call but not keep it.
  card.SetData(*bat, bat->Copy().get());
  EXPECT_THAT(MarksOnCard(), IsEmpty());
}

}  // namespace
}  // namespace velkaro
