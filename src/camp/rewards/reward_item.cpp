#include "camp/rewards/reward_item.h"

#include <limits>

#include "camp/save_checks.h"
#include "camp/survivors/survivor_inst.h"
#include "engine/io/json_archive.h"

namespace velkaro {
namespace {

constexpr int kMostWeaponsPerReward = 100;

}  // namespace

void RewardItem::Serialize(JsonArchive& archive) {
  archive.Field("rewardType", rewardType);
  archive.Field("inventoryItem", inventoryItem);
  archive.Field("num", num);
  archive.Field("survivor", survivor);
  archive.KeepUnknown(newerFields);
}

void RewardItem::Validate() const {
  RequireEnum("The kind of a reward", rewardType, RewardType::JinBi);
  if (rewardType != RewardType::Inventory) return;
  ValidateItem(inventoryItem);
  // Weapons are stored one by one, so a huge number of them would never finish.
  const bool isWeapon = inventoryItem->Type == ItemType::Weapon;
  RequireRange("The size of a reward", num, 0,
               isWeapon ? kMostWeaponsPerReward : std::numeric_limits<int>::max());
}

}  // namespace velkaro
