/*
 * Tests the sheets that open for items and weapons, and the reward cell that leads to them. Some
 * are shown directly, others by tapping a cell, and the checks read their labels and buttons by
 * path. The item sheet must work without a run, while the tests that ask for a camp's stock or
 * recruit a survivor start one first. Sheets are closed between cases so that a reading never
 * comes from an earlier one.
 */
#include "app/translation.h"
#include "camp/rewards/reward_item.h"
#include "config/tables.h"
#include "driver/prepared_runs.h"
#include "support/ui_test.h"
#include "ui/widgets/items/inventory_det_modal.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/show_det_modal.h"
#include "ui/widgets/items/weapon_det_modal.h"

namespace velkaro {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kMachete = "1";
constexpr std::string_view kPistol = "3";
constexpr std::string_view kMeleeHint = "WeaponDetModal/Content/Head/JinZhanTip";

class ItemSheetsTest : public UiTest {
 protected:
  // Also checks that the sheet is really gone, which catches a second copy opened by the same tap.
  void Close(const std::string& sheet) {
    Tap(sheet + "/Content/Close");
    Frames();
    EXPECT_FALSE(Find(sheet));
  }
  template <class Table>
  void ReadEveryRow(ItemType type, const Table& table) {
    for (const auto& row : table.DataList()) {
      // Rows without a name have no title to compare, so they are passed over.
      if (row.Name.empty()) continue;
      SCOPED_TRACE(row.Name);
      auto& sheet = Ui().ShowModal<InventoryDetModal>();
      sheet.Set(type, row.Id, 0);
      Frames(2);
      EXPECT_EQ(Text("InventoryDetModal/Content/Name"), Translate(TextId(row.Name)));
      EXPECT_THAT(Flaws(&sheet.Self()), IsEmpty());
      Ui().CloseModal();
    }
  }
};

TEST_F(ItemSheetsTest, EveryItemCanBeReadWithNoRun) {
  ReadEveryRow(ItemType::Supplies, Tables().TbSupplies);
  ReadEveryRow(ItemType::Prop, Tables().TbProp);
  ReadEveryRow(ItemType::CaiLiao, Tables().TbCaiLiao);
}

TEST_F(ItemSheetsTest, TheCountIsTheGivenOneOrTheCampsOrNone) {
  StartNewRun();
  const ItemPtr owned = InventoryItem::GetNewCaiLiaoItem("1");
  const ItemPtr lacking = InventoryItem::GetNewCaiLiaoItem("2");
  const ItemPtr duster = InventoryItem::GetNewPropItem(kCropDuster.Key());
  Camp().Warehouse().AddItem(owned, 5);
  // A given number wins: with five in the camp, 3 shows "x3", while 0 falls back to the stock and
  // shows "x5". With showNum off there is no count, even if a number is given. A material that the
  // camp lacks shows the tip instead of a count, but a crop duster it lacks shows "x0" and no tip.
  const struct {
    ItemPtr item;
    bool showNum;
    int num;
    std::string count;
    bool tip;
  } cases[] = {
      {owned, true, 3, "x3", false},
      {owned, true, 0, "x5", false},
      {owned, false, 0, "", false},
      {lacking, true, 0, "", true},
      {lacking, false, 0, "", false},
      {duster, true, 0, "x0", false},
      {duster, false, 3, "", false},
      {InventoryItem::GenWaterItem(), true, 0, fmt::format("x{}", Camp().Warehouse().WaterNum()), false},
  };
  for (const auto& [item, showNum, num, count, tip] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", item->UniqueId, showNum, num));
    ShowDetModal(item, showNum, num);
    Frames(2);
    EXPECT_EQ(Text("InventoryDetModal/Content/Num"), count);
    EXPECT_EQ(IsShown("InventoryDetModal/Content/Tip"), tip);
    Close("InventoryDetModal");
  }
}

TEST_F(ItemSheetsTest, TheCropDusterDoesNotQuoteTheRunsZombieLevel) {
  // The level must be above 1 here; otherwise the 1 expected in the description could not be told
  // from the run's own level.
  ASSERT_GT(StartLateRun().ZombieLevel(), 1);
  const ItemPtr duster = InventoryItem::GetNewPropItem(kCropDuster.Key());
  ShowDetModal(duster, false);
  EXPECT_EQ(Text("InventoryDetModal/Content/Desc"), Translate(TextId(duster->Intro), {duster->Param0(), 1}));
}

TEST_F(ItemSheetsTest, ARewardCellOpensOneSheetForWhatItShowsNow) {
  StartNewRun();
  auto& cell = OnCanvas(R"(<ItemCell name="Cell"/>)").Get<ItemSlotItemCont>();
  RewardItem reward(RewardType::Inventory, 4);
  // The same cell and reward are filled again and again, so a tap must open the sheet for the
  // latest item and nothing left from earlier ones.
  const auto tapWith = [&](ItemPtr item) {
    reward.inventoryItem = std::move(item);
    cell.SetItem(reward, true, reward.num);
    Tap("Cell");
  };
  tapWith(InventoryItem::GenJinbiItem());
  EXPECT_FALSE(Ui().HasModal());

  tapWith(InventoryItem::GenFoodItem());
  // The count is the reward's own 4, not what the warehouse holds.
  EXPECT_EQ(Text("InventoryDetModal/Content/Num"), "x4");
  Close("InventoryDetModal");

  tapWith(InventoryItem::GetNewWeaponItem(kPistol));
  EXPECT_EQ(Text("WeaponDetModal/Content/Head/Txt1"), "Pistol");
  // A weapon that is still a reward can be looked at but not equipped or remade. The melee hint is
  // absent because this is a pistol.
  for (const char* part : {"EquipBtn", "RemakeBtn", "UnEquipBtn", "Head/JinZhanTip"})
    EXPECT_FALSE(IsShown(std::string("WeaponDetModal/Content/") + part)) << part;
  Close("WeaponDetModal");
  EXPECT_TRUE(IsPlaying(AudioId("61")));

  // Experience has no item behind it, so there is no sheet to open.
  cell.SetItem(RewardItem(RewardType::Exp, 40));
  Tap("Cell");
  EXPECT_FALSE(Ui().HasModal());
}

TEST_F(ItemSheetsTest, AMeleeWeaponExplainsItselfAndIsReadAgainAfterwards) {
  StartNewRun();
  const SurvivorPtr survivor = Recruit(kFarmerRole);
  survivor->SetWeapon(InventoryItem::GetNewWeaponItem(kMachete, 2));
  Ui().ShowModal<WeaponDetModal>().SetFromSurvivor(*survivor);
  EXPECT_FALSE(IsShown("WeaponDetModal/Content/EquipBtn"));
  Tap(kMeleeHint);
  EXPECT_THAT(Text("WeaponJinZhanTipModal/Content/Text2"), HasSubstr("by 50% for 3s"));
  EXPECT_THAT(Text("WeaponJinZhanTipModal/Content/Text4"), HasSubstr("51%"));

  // The level changes while the hint covers the weapon sheet. Closing the hint must make the sheet
  // read its weapon again, or it would still say Lv.2.
  survivor->Weapon()->Level = 3;
  Close("WeaponJinZhanTipModal");
  EXPECT_EQ(Text("WeaponDetModal/Content/Head/Lv"), "Lv.3");
}

TEST_F(ItemSheetsTest, TheTallestWeaponSheetsFitOnTheScreenWithTheirButtons) {
  StartNewRun();
  const ItemPtr weapon = InventoryItem::GetNewWeaponItem(kMachete, 20);
  auto& sheet = Ui().ShowModal<WeaponDetModal>();
  // One sheet is refilled with each feature in turn, at weapon level 20 and feature level 10, and
  // checked for layout flaws after two frames.
  for (const cfg::WeaponFeature& feature : Tables().TbWeaponFeature.DataList()) {
    weapon->FeatureInst = {.id = feature.Id, .level = 10};
    // Being equippable adds a button, which makes the sheet need more room.
    sheet.SetData(weapon, /*canEquip=*/true);
    Frames(2);
    EXPECT_THAT(Flaws(&sheet.Self()), IsEmpty()) << feature.Id;
  }
  EXPECT_TRUE(IsShown("WeaponDetModal/Content/EquipBtn"));
  EXPECT_TRUE(IsShown("WeaponDetModal/Content/RemakeBtn"));
}

}  // namespace
}  // namespace velkaro
