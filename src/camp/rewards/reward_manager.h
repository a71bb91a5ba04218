#pragma once

#include <vector>

#include "camp/items/item_type.h"
#include "camp/rewards/reward_item.h"

namespace velkaro {

// What one night is worth: its experience and the loot of its chests.
class RewardManager {
 public:
  // Works out the experience and the food ceiling of the camp's current day.
  void GenReward();
  // Before and after the teachers' talent.
  int InitExperience() const { return _initExperience; }
  int Experience() const { return _experience; }
  bool IsWhiteCollarTrigger() const { return _isWhiteCollarTrigger; }
  int FoodMax() const { return _foodMax; }

  // The content of a chest, which joins `RewardItems`.
  RewardItem GenerateRewardItem();
  // A find of one kind that is recorded nowhere.
  static RewardItem GenRewardItem(ItemType type);
  // Multiplies the counts. A weapon gets one copy instead.
  void Multiple(int multi);

  std::vector<RewardItem> RewardItems;
  // The copies that the last `Multiple` added.
  std::vector<RewardItem> RewardItemsMultipleAdd;

 private:
  int _initExperience = 0;
  int _experience = 0;
  bool _isWhiteCollarTrigger = false;
  int _foodMax = 0;
};

}  // namespace velkaro
