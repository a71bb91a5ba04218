#pragma once

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// One survivor's weapon: the player picks another from the warehouse to carry instead, or puts it back.
class SurvivorEquipsModal : public BaseUi {
 public:
  void SetData(std::shared_ptr<SurvivorInst> survivor);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void Pick(const ItemPtr& weapon);
  void Rechoose();
  void Equip();
  void AskToUnEquip();
  void UnEquip();

  std::shared_ptr<SurvivorInst> _survivor;
  ItemPtr _chooseItem;
};

}  // namespace velkaro
