#pragma once

#include <memory>
#include <utility>

#include "engine/io/newer_fields.h"

namespace velkaro {

class InventoryItem;
class JsonArchive;
class SurvivorInst;

// The numbers are saved. Only expeditions bring `Exp` and `JinBi`; other coins are the coin item.
enum class RewardType { Inventory, Survivor, Exp, JinBi };

// Something won from a chest, a pile or an expedition.
struct RewardItem {
  RewardItem() = default;
  RewardItem(std::shared_ptr<InventoryItem> item, int count) : inventoryItem(std::move(item)), num(count) {}
  RewardItem(RewardType type, int count) : rewardType(type), num(count) {}

  void Serialize(JsonArchive& archive);
  void Validate() const;

  RewardType rewardType = RewardType::Inventory;
  std::shared_ptr<InventoryItem> inventoryItem;
  int num = 0;
  std::shared_ptr<SurvivorInst> survivor;  // part of the saved form, but never given
  NewerFields newerFields;
};

}  // namespace velkaro
