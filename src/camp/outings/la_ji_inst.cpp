/*
 * Draws a pile's reward by the weights in its table row and turns the drawn kind into items scaled
 * by the pile's size. `Type` and `Size` together choose the row, so both must be set before
 * `GenerateReward` runs. Kinds that are effects leave `RewardItems` empty, and `RewardType` alone
 * tells of them.
 */
#include "camp/outings/la_ji_inst.h"

#include "camp/items/inventory_item.h"
#include "camp/rewards/reward_manager.h"
#include "camp/save_checks.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/io/json_archive.h"
#include "rules/my_util.h"

namespace velkaro {
namespace {

LaJiRewardTypeEnum DrawRewardType(const cfg::LaJi& row) {
  using enum LaJiRewardTypeEnum;
  using Odds = std::pair<LaJiRewardTypeEnum, int>;
  const Odds odds[] = {
      {Coin, row.Coin},       {Food, row.Food},           {Water, row.Water},
      {Weapon, row.Weapon},   {GanRan, row.GanranReduce}, {Supplier, row.SupplierId},
      {Prop, row.PropId},     {LevelUp, row.LevelUp},     {ZombieLevelReduce, row.ZombieLevelReduce},
      {Energy, row.EnergyAdd}};
  return MyUtil::RandomByWeight(odds, &Odds::second).first;
}

std::vector<RewardItem> Heap(ItemType type, int size) {
  RewardItem reward = RewardManager::GenRewardItem(type);
  // Multiplies in 64 bits before capping, so a large amount can't overflow: 40 at size 3 gives
  // 120.
  reward.num = SaturateToInt(int64_t{reward.num} * size);
  return {reward};
}

// They have lain in the rubbish too long to have a feature.
std::vector<RewardItem> Weapons(int count) {
  // One draw settles the ID and level for all of them, so size 3 gives three separate rewards of
  // the same weapon.
  const ItemPtr drawn = RewardManager::GenRewardItem(ItemType::Weapon).inventoryItem;
  std::vector<RewardItem> weapons;
  for (int i = 0; i < count; ++i) {
    weapons.emplace_back(InventoryItem::GetNewWeaponItem(drawn->ID, drawn->Level), 1);
  }
  return weapons;
}

std::vector<RewardItem> ItemsFor(LaJiRewardTypeEnum reward, int size) {
  switch (reward) {
    case LaJiRewardTypeEnum::Coin: return Heap(ItemType::JinBi, size);
    case LaJiRewardTypeEnum::Food:
    case LaJiRewardTypeEnum::Water: return Heap(ItemType::Food, size);
    case LaJiRewardTypeEnum::Supplier: return Heap(ItemType::Supplies, size);
    case LaJiRewardTypeEnum::Prop: return Heap(ItemType::Prop, size);
    case LaJiRewardTypeEnum::Weapon: return Weapons(size);
    default: return {};
  }
}

}  // namespace

// With three sizes to a kind, kind 2 at size 1 looks up row (2 - 1) * 3 + 1 = 4.
const cfg::LaJi& LaJiInst::Data() const { return Tables().TbLaJi[DataId()]; }

void LaJiInst::GenerateReward() {
  RewardType = DrawRewardType(Data());
  RewardItems = ItemsFor(RewardType, Size);
}

void LaJiInst::Serialize(JsonArchive& archive) {
  archive.Field("PosX", PosX);
  archive.Field("PoxY", PoxY);
  archive.Field("Type", Type);
  archive.Field("Size", Size);
  archive.Field("IsFinish", IsFinish);
  archive.Field("RewardType", RewardType);
  archive.Field("RewardItems", RewardItems);
  archive.KeepUnknown(newerFields);
}

// The bounds on kind and size keep `DataId` between 1 and 6. `Energy` serves as the upper bound
// because it is the last enumerator, so one added after it has to replace it here.
void LaJiInst::Validate() const {
  RequireRange("A pile's kind", Type, 1, kTypes);
  RequireRange("A pile's size", Size, 1, kSizes);
  RequireEnum("A pile's reward", RewardType, LaJiRewardTypeEnum::Energy);
  for (const RewardItem& reward : RewardItems) reward.Validate();
}

}  // namespace velkaro
