#pragma once

#include <memory>

#include "ui/framework/base_ui.h"

namespace velkaro {

class InventoryItem;
class SurvivorInst;

// The sheet of one weapon.
class WeaponDetModal : public BaseUi {
 public:
  // Opens it for reading only.
  static WeaponDetModal& Show(std::shared_ptr<InventoryItem> weapon);

  // `canEquip` shows the buttons that hand it to a survivor or to the workshop.
  void SetData(std::shared_ptr<InventoryItem> weapon, bool canEquip = false);
  // The survivor must be armed.
  void SetFromSurvivor(const SurvivorInst& survivor);

 private:
  void OnCreate() override;
  void OnActiveModal() override;
  void FillCard() const;

  std::shared_ptr<InventoryItem> _weapon;
};

// Explains what a melee (JinZhan) weapon does besides damage.
class WeaponJinZhanTipModal : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
