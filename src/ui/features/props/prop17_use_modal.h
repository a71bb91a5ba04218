#pragma once

#include <map>
#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class InventoryItem;
class SurvivorInst;

// The gunsmith's kit: any weapon of the camp, stored or carried, gains levels.
class Prop17UseModal : public BaseUi {
 public:
  void Refresh();

 private:
  void OnCreate() override;
  void FindWeapons();
  void ShowChosen();
  void Upgrade();

  std::shared_ptr<InventoryItem> _chooseItem;
  std::vector<std::shared_ptr<InventoryItem>> _weapons;
  std::map<const InventoryItem*, std::shared_ptr<SurvivorInst>> _carriers;
};

}  // namespace velkaro
