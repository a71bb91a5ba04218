#include "app/persistent_data.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

class RunSetupTest : public FreshTest {
 protected:
  RunSetupTest() { TablesUtil::Load(); }

  CardListManage& setup = RunSetup();
};

TEST_F(RunSetupTest, ARuleUnlocksAtOnceButCountsAsOpenOnlyAfterTheVideo) {
  EXPECT_TRUE(setup.IsRoleUnlock("3") && setup.IsWeaponUnlock("2"));
  EXPECT_FALSE(setup.IsRoleUnlock("6") || setup.IsWeaponUnlock("8"));
  setup.OpenFaZheIds = {8, 11};
  EXPECT_TRUE(setup.IsRoleUnlock("6") && setup.IsWeaponUnlock("8"));
  EXPECT_FALSE(setup.IsRoleUnlock("9") || setup.IsWeaponUnlock("5"));

  EXPECT_FALSE(setup.IsFaZheOpen(RuleId::kResponderRoles));
  Stats().IsFaZheAdLooked = true;
  EXPECT_TRUE(setup.IsFaZheOpen(RuleId::kResponderRoles));
  EXPECT_FALSE(setup.IsFaZheOpen(RuleId::kRareGuns));
}

TEST_F(RunSetupTest, RulesRaiseTheStartingLevels) {
  TablesUtil::SetCell("TbFaZhe", "1", "Param0", "4");
  TablesUtil::SetCell("TbFaZhe", "2", "Param0", "6");
  const auto levels = [&] { return std::pair(setup.StartRoleLevel(), setup.StartWeaponLevel()); };
  EXPECT_EQ(levels(), std::pair(1, 1));
  setup.OpenFaZheIds = {1, 2};
  EXPECT_EQ(levels(), std::pair(4, 6));
  TablesUtil::SetCell("TbFaZhe", "2", "Param0", "");
  EXPECT_EQ(levels(), std::pair(4, 10));
}

TEST_F(RunSetupTest, ItemsKeepTheirSlotsAndGapsAreFilledFirst) {
  const std::vector<ItemPtr> items = CardListManage::StartChooseableInventorys();
  EXPECT_EQ(items.front()->UniqueId, "Supplies_2");
  EXPECT_EQ(items.back()->Type, ItemType::CaiLiao);

  for (int i = 0; i < 4; ++i) setup.AddStartInventory(items[i]);
  setup.RemoveStartInventory(*InventoryItem::GenItem(items[1]->Type, items[1]->ID));
  EXPECT_THAT(setup.StartInventorys, testing::ElementsAre(items[0], nullptr, items[2]));
  EXPECT_FALSE(setup.IsContainStartInventory(*items[1]));
  setup.AddStartInventory(items[3]);
  EXPECT_THAT(setup.StartInventorys, testing::ElementsAre(items[0], items[3], items[2]));

  setup.AddForbidInventory(items[1]);
  EXPECT_TRUE(setup.IsContainForbidInventory(*items[1]));
  EXPECT_FALSE(setup.IsContainForbidInventory(*items[0]));
}

}  // namespace
}  // namespace velkaro
