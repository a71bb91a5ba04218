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
  void SetFromSurvivor(std::shared_ptr<const SurvivorInst> survivor);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnActiveModal() override;
  void FillCard() const;
  void Equip();
  void Remake();

  std::shared_ptr<InventoryItem> _weapon;
  // Who carries it, when it was opened from their sheet.
  std::shared_ptr<const SurvivorInst> _fromSurvivorInst;
};

// Explains what a melee (JinZhan) weapon does besides damage.
class WeaponJinZhanTipModal : public BaseUi {
 private:
  void OnCreate() override;
};

}  // namespace velkaro
