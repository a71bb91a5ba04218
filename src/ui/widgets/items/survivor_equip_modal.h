#pragma once

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// Hands one warehouse weapon to a survivor at home, whom the player picks from a list; the card compares it
// with what that survivor carries now.
class SurvivorEquipModal : public BaseUi {
 public:
  // `okAction` runs after a hand-over, once this dialog has closed.
  void SetData(ItemPtr weapon, Action okAction = {});

 private:
  void OnCreate() override;
  void ShowNobodyChosen();
  void OnToggle(const std::shared_ptr<SurvivorInst>& survivor, bool on);
  void Equip();

  ItemPtr _weapon;
  Action _okAction;
};

}  // namespace velkaro
