#pragma once

#include <memory>
#include <string>

#include "camp/items/inventory_item.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class ItemSlot;
class SurvivorInst;

// Lists the warehouse's materials of one kind, to pick one for a job. It takes nothing itself.
//
//   BuildWeaponDuanZaoChooseCaiLiaoModal::Show().SetEmptyTipId(kEmpty).SetUsedCaiLiaoId(recipe).Set(...);
class BuildWeaponDuanZaoChooseCaiLiaoModal : public BaseUi {
 public:
  static BuildWeaponDuanZaoChooseCaiLiaoModal& Show();

  BuildWeaponDuanZaoChooseCaiLiaoModal& SetEmptyTipId(TextId tipId);
  // One unit of it is held back for the recipe: it is not offered while only one is left.
  BuildWeaponDuanZaoChooseCaiLiaoModal& SetUsedCaiLiaoId(std::string materialId);
  // `kind` is the material's `Type`.
  void Set(int kind, TextId titleId, Callback<ItemPtr> onChoose);

 private:
  void OnCreate() override;
  void BindRow(const std::shared_ptr<ItemSlot>& slot, Object& row);

  std::string _usedCaiLiaoId;
  Callback<ItemPtr> _onChoose;
};

// A weapon with whoever carries it, and a button that chooses it for the workshop.
class BuildWeaponLookModal : public BaseUi {
 public:
  static BuildWeaponLookModal& Show();

  // Without an action the button only closes.
  BuildWeaponLookModal& Set(ItemPtr weapon, Action chooseAction = {});
  // The line shown while nobody carries it.
  BuildWeaponLookModal& SetTitle(TextId noEquipId);
  BuildWeaponLookModal& HideChooseBtn();
  // The first survivor of the camp who holds this very weapon, or null.
  std::shared_ptr<SurvivorInst> EquipSurvivor() const;

 private:
  void OnCreate() override;
  void OnActiveModal() override;
  void ShowCarrier() const;
  void Choose();

  ItemPtr _weaponItem;
  Action _chooseAction;
};

}  // namespace velkaro
