#pragma once

#include <vector>

#include "camp/rewards/reward_item.h"
#include "config/rows_fwd.h"
#include "engine/io/newer_fields.h"

namespace velkaro {

class JsonArchive;

// The numbers are saved.
enum class LaJiRewardTypeEnum {
  Coin,
  Food,   // food or water
  Water,  // likewise
  Weapon,
  GanRan,  // less infection
  Supplier,
  Prop,
  LevelUp,
  ZombieLevelReduce,
  Energy,
};

// A pile of rubbish (LaJi) that a survivor can clear. What is under it is settled when it appears.
struct LaJiInst {
  static constexpr int kTypes = 2;
  static constexpr int kSizes = 3;

  int DataId() const { return (Type - 1) * kSizes + Size; }
  const cfg::LaJi& Data() const;
  void GenerateReward();

  void Serialize(JsonArchive& archive);
  void Validate() const;

  // Always 0: the scene places the piles.
  float PosX = 0;
  float PoxY = 0;
  int Type = 0;  // from 1
  int Size = 0;  // from 1; multiplies the reward
  bool IsFinish = false;
  LaJiRewardTypeEnum RewardType = LaJiRewardTypeEnum::Coin;
  std::vector<RewardItem> RewardItems;  // empty when the reward is an effect
  NewerFields newerFields;
};

}  // namespace velkaro
