#pragma once

#include <memory>
#include <vector>

#include "ui/framework/base_ui.h"

namespace velkaro {

class InventoryItem;
struct KongTouInst;
struct KongTouItemData;

// One line of what an air-drop gives: an item, or so many coins or so much electricity.
struct KongTouRewardItem {
  std::shared_ptr<InventoryItem> inventoryItem;
  int count = 0;
  bool isCoin = false;
  bool isEnergy = false;
};

// What the claimed air-drop holds. Its one button takes it all and ends the drop: the ticket or the video has
// been spent by then, so there is no way back.
class KongTouFinishModal : public BaseUi {
 public:
  // Rolls the items of the offer and lists them.
  void Set(std::shared_ptr<KongTouInst> inst, const KongTouItemData& data);
  void SendReward() const;

 private:
  void OnCreate() override;
  void Take();

  std::vector<KongTouRewardItem> _rewardItems;
  std::shared_ptr<KongTouInst> _inst;
};

}  // namespace velkaro
