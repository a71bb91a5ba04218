/*
 * Fixes a night's experience and food ceiling, and fills its chests. `GenReward` computes the
 * figures for the current day, while `GenerateRewardItem` draws one chest at a time and records it
 * in `RewardItems`. The static `GenRewardItem` does the actual making and touches no recorded
 * loot. `Multiple` works on what has been recorded so far, so it belongs after the chests have
 * been drawn.
 */
#include "camp/rewards/reward_manager.h"

#include <utility>

#include "app/random_streams.h"
#include "camp/camp_manager.h"
#include "camp/rewards/reward_growth.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "rules/game_utils.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"

namespace velkaro {
namespace {

ItemType DrawChestContent() {
  return MyUtil::RandomByWeight<ItemType>({{ItemType::Food, Global(kChestFoodWeight)},
                                           {ItemType::Supplies, Global(kChestSuppliesWeight)},
                                           {ItemType::Prop, Global(kChestPropWeight)},
                                           {ItemType::Weapon, Global(kChestWeaponWeight)},
                                           {ItemType::JinBi, Global(kChestCoinsWeight)},
                                           {ItemType::CaiLiao, Global(kChestMaterialWeight)}});
}

// Workshop level 5 gives one fixed level, and the others roll within a range: 8 and 9 share one,
// and 10 and up another. Whatever is left, below 5 as well as 6 and 7, uses the range for 6.
int DrawFeatureLevel(int workshopLevel) {
  if (workshopLevel == 5) return Global(kLootFeatureLevelAtWorkshop5);
  const IntPair levels = Global(workshopLevel >= 10  ? kLootFeatureLevelsAtWorkshop10
                                : workshopLevel >= 8 ? kLootFeatureLevelsAtWorkshop8
                                                     : kLootFeatureLevelsAtWorkshop6);
  return Streams().Default().RangeInclusive(levels.lo, levels.hi);
}

// With an administrator in the workshop, every weapon that is found has a feature.
ItemPtr DrawWeapon(int day) {
  ItemPtr weapon = InventoryItem::GenRandomItem(ItemType::Weapon);
  weapon->Level = Random().RangeInclusive(1, day);
  const BuildPtr workshop = Camp().WuQiBuild();
  if (!workshop || !workshop->HasGly()) return weapon;
  // A feature is picked only among the rows that match this weapon.
  const auto fitting = TableHelper::RowsWhere(
      Tables().TbWeaponFeature,
      [&](const cfg::WeaponFeature& feature) { return TableHelper::WeaponFeatureMatch(feature, *weapon); });
  weapon->FeatureInst = {Random().Pick(fitting)->Id, DrawFeatureLevel(workshop->level)};
  return weapon;
}

}  // namespace

void RewardManager::GenReward() {
  _initExperience = _experience = RewardGrowth::Experience(Camp().Day());
  const Talent teachers = Camp().OccupationTalent(kTeacherRole);
  _isWhiteCollarTrigger = teachers.IsActive();
  if (_isWhiteCollarTrigger) {
    // The bonus is taken from the initial figure, which stays untouched so that both can be shown.
    _experience += GameUtils::PercentCal(_initExperience, teachers.Param0LevelValue());
  }
  _foodMax = RewardGrowth::FoodMax(Camp().Day());
}

RewardItem RewardManager::GenerateRewardItem() {
  const ItemType drawn = DrawChestContent();
  // The ordinary draw has already been made, so a chest of owed coins uses up the same weighted
  // draw as any other. The exchange clears the debt, which therefore covers a single chest.
  const bool areCoinsOwed = std::exchange(Camp().isNextChestJinBi, false);
  // The caller gets a copy with its own `num`, but it shares the item object with the recorded
  // entry.
  return RewardItems.emplace_back(GenRewardItem(areCoinsOwed ? ItemType::JinBi : drawn));
}

RewardItem RewardManager::GenRewardItem(ItemType type) {
  const int day = Camp().Day();
  switch (type) {
    case ItemType::Food: return {InventoryItem::GenRandomItem(type), RewardGrowth::RandomFood(day)};
    case ItemType::Weapon: return {DrawWeapon(day), 1};
    case ItemType::Supplies:
    case ItemType::Prop:
    case ItemType::CaiLiao: return {InventoryItem::GenRandomItem(type), 1};
    // Any kind without a case of its own ends up as coins, not just `JinBi`.
    default: return {InventoryItem::GenJinbiItem(), RewardGrowth::RandomCoins(day)};
  }
}

// With `multi` 3, a stack of 2 becomes 6, while a weapon becomes two separate weapons whatever
// `multi` is. Each recorded reward must have an item.
void RewardManager::Multiple(int multi) {
  RewardItemsMultipleAdd.clear();
  for (RewardItem& reward : RewardItems) {
    if (reward.inventoryItem->Type == ItemType::Weapon) {
      RewardItemsMultipleAdd.emplace_back(reward.inventoryItem->Copy(), 1);
    } else {
      // Widened before multiplying, so a product beyond int is clamped instead of overflowing.
      reward.num = SaturateToInt(int64_t{reward.num} * multi);
    }
  }
  // Added after the loop, since growing `RewardItems` inside it would invalidate the iteration.
  RewardItems.insert(RewardItems.end(), RewardItemsMultipleAdd.begin(), RewardItemsMultipleAdd.end());
}

}  // namespace velkaro
