#include <set>

#include "camp/rewards/reward_growth.h"
#include "camp/rewards/reward_manager.h"
#include "rules/table_helper.h"
#include "support/camp_fixture.h"

namespace velkaro {
namespace {

using RewardsTest = CampTest;

TEST_F(RewardsTest, RewardsGrowWithTheDayAndTeachersAddExperience) {
  for (const auto& [key, value] :
       std::initializer_list<std::pair<GlobalKey, const char*>>{{kExperienceBase, "10"},
                                                                {kExperienceDayPower, "3"},
                                                                {kExperienceLogOffset, "20"},
                                                                {kFoodMaxDayOffset, "30"},
                                                                {kFoodRewardMin, "7"},
                                                                {kCoinsLowDayOffset, "0"},
                                                                {kCoinsLowPower, "2"},
                                                                {kCoinsHighDayOffset, "1"},
                                                                {kCoinsHighPower, "1"},
                                                                {kCoinsHighPerDay, "0.75"}}) {
    SetGlobal(key, value);
  }
  const auto logOf = [](double value, DifficultyKey base) {
    return static_cast<int>(std::log(value) / std::log(static_cast<double>(Game().DifficultValue(base))));
  };
  EXPECT_EQ(RewardGrowth::Experience(4), logOf(84, kExperienceLogBase) + 14);
  EXPECT_EQ(RewardGrowth::FoodMax(4), logOf(34, kFoodMaxLogBase));
  std::set<int> coins, food;
  for (int draw = 0; draw < 500; ++draw) {
    coins.insert(RewardGrowth::RandomCoins(4));
    food.insert(RewardGrowth::RandomFood(4));
  }
  EXPECT_EQ(*coins.begin(), 16 + Game().DifficultValue(kCoinsLowBase));
  EXPECT_EQ(*coins.rbegin(), 5 + 3 + Game().DifficultValue(kCoinsHighBase) - 1);
  EXPECT_EQ(std::pair(*food.begin(), *food.rbegin()), std::pair(7, RewardGrowth::FoodMax(4)));

  RewardManager rewards;
  rewards.GenReward();
  EXPECT_EQ(rewards.Experience(), RewardGrowth::Experience(1));
  TablesUtil::SetCell("TbRole", "2", "Param0", "1");
  Recruit(kTeacherRole);
  rewards.GenReward();
  EXPECT_TRUE(rewards.IsWhiteCollarTrigger());
  EXPECT_EQ(rewards.Experience(), 2 * rewards.InitExperience());
}

TEST_F(RewardsTest, OwedCoinsComeOnceAndTheVideoDoublesCountsButCopiesWeapons) {
  for (const FloatKey key :
       {kChestFoodWeight, kChestCoinsWeight, kChestSuppliesWeight, kChestPropWeight, kChestMaterialWeight}) {
    SetGlobal(key, "0");
  }
  Camp().isNextChestJinBi = true;
  RewardManager rewards;
  const RewardItem coins = rewards.GenerateRewardItem();
  const ItemPtr weapon = rewards.GenerateRewardItem().inventoryItem;
  ASSERT_EQ(std::pair(coins.inventoryItem->Type, weapon->Type), std::pair(ItemType::JinBi, ItemType::Weapon));

  rewards.Multiple(2);
  EXPECT_THAT(rewards.RewardItems,
              testing::ElementsAre(testing::Field(&RewardItem::num, 2 * coins.num),
                                   testing::Field(&RewardItem::num, 1), testing::Field(&RewardItem::num, 1)));
  const ItemPtr copy = rewards.RewardItemsMultipleAdd.at(0).inventoryItem;
  EXPECT_TRUE(copy->ID == weapon->ID && *copy != *weapon);
}

TEST_F(RewardsTest, AStaffedWorkshopGivesFoundWeaponsAFeatureOfItsOwnClass) {
  const BuildPtr workshop = Erect(kWeaponWorkshop, 5);
  EXPECT_FALSE(RewardManager::GenRewardItem(ItemType::Weapon).inventoryItem->HasFeature());
  workshop->glyId = Founder()->Id();
  SetGlobal(kLootFeatureLevelAtWorkshop5, "1");
  SetGlobal(kLootFeatureLevelsAtWorkshop6, "2,2");
  SetGlobal(kLootFeatureLevelsAtWorkshop8, "3,3");
  SetGlobal(kLootFeatureLevelsAtWorkshop10, "4,4");
  for (const auto& [level, featureLevel] : {std::pair{5, 1}, {6, 2}, {7, 2}, {8, 3}, {9, 3}, {10, 4}}) {
    workshop->level = level;
    const ItemPtr weapon = RewardManager::GenRewardItem(ItemType::Weapon).inventoryItem;
    EXPECT_EQ(weapon->FeatureInst.level, featureLevel);
    EXPECT_TRUE(TableHelper::WeaponFeatureMatch(weapon->FeatureInst.Data(), *weapon));
  }
}

}  // namespace
}  // namespace velkaro
