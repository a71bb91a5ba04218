#pragma once

#include <memory>
#include <string>
#include <vector>

#include "camp/items/inventory_item.h"
#include "camp/rewards/reward_item.h"
#include "engine/io/newer_fields.h"
#include "rules/ids.h"

namespace velkaro {

// An expedition is counted down like a prop, under an id that no prop has.
inline constexpr PropId kExpeditionUse{"ts"};

// A prop that works over several nights, or an expedition on its way.
struct PropUseInst {
  // Each kind of use fills the fields that it needs.
  struct Param {
    // An expedition's members: as they are in the camp, else as they came back.
    std::vector<std::shared_ptr<SurvivorInst>> TanSuoSurvivors() const;
    // The stake and its gain.
    int CoinGet() const;

    void Serialize(JsonArchive& archive);

    std::string ZombieId;    // the captured kind; the converter's source material
    int Coin = 0;            // the stake; the converter's nights in all
    int Ratio = 0;           // percent of the stake
    std::string survivorId;  // who is retraining; the number of an expedition's place
    std::string roleId;      // the new occupation; the converter's product

    // Expeditions
    std::vector<std::string> survivorIds;
    float deadRate = 0;
    int costEnergy = 0;
    int rewardExp = 0;
    std::vector<RewardItem> rewards;
    std::vector<std::string> failSurvivorIds;  // settled when they set out
    // Filled on their return
    std::vector<std::shared_ptr<SurvivorInst>> survivors;
    std::vector<std::string> deadSurvivorIds;
    std::vector<std::string> fushangSurvivorIds;  // injured

    // What the swap parcel takes and gives
    ItemPtr item;
    std::vector<ItemPtr> items;
    NewerFields newerFields;
  };

  bool Is(PropId prop) const { return prop == DataId; }
  bool IsOver() const { return RemainDay <= 0; }

  void Serialize(JsonArchive& archive);
  void Validate() const;

  std::string DataId;
  int RemainDay = 0;
  bool IsClearZero = false;  // goes by itself when it is over, without waiting for its dialog
  Param ParamVal;
  NewerFields newerFields;
};

using PropUsePtr = std::shared_ptr<PropUseInst>;

// An air-drop (KongTou) that waits to be opened. What it holds depends only on how many came before.
struct KongTouInst {
  void Serialize(JsonArchive& archive);

  NewerFields newerFields;
};

}  // namespace velkaro
