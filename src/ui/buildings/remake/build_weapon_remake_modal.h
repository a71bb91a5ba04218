#pragma once

#include <vector>

#include "camp/builds/ext_fun_data.h"
#include "camp/items/inventory_item.h"
#include "config/rows_fwd.h"
#include "ui/buildings/remake/remake_materials.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

// The weapon workshop (WuQi): the player picks a weapon, carried or stored, and gives it a feature, changes
// its feature, raises the feature's level, or forges it with a second weapon of its kind (DuanZao). The job
// costs materials and days and holds the weapon until the nightly settlement ends it.
//
//   BuildWeaponRemakeModal::Show();             // a weapon is chosen from the list
//   BuildWeaponRemakeModal::Show().Set(weapon);  // from a survivor's or a weapon's sheet
class BuildWeaponRemakeModal : public BaseUi {
 public:
  static BuildWeaponRemakeModal& Show();

  // Locks it on this weapon.
  void Set(ItemPtr weapon);
  // Shows what the choices so far call for.
  void Refresh();
  void RefreshFeatureList();
  void RefreshWeaponList();
  // Those carried by survivors who are not away come first, then the higher levels.
  std::vector<ItemPtr> WeaponItems() const;
  void RefreshWeaponItem(Object& row, const InventoryItem& weapon) const;

 private:
  void OnCreate() override;
  void OnActiveModal() override { Refresh(); }

  void BindWeapon(const ItemPtr& weapon, Object& row);
  void PickWeapon(const ItemPtr& weapon);
  void BindFeature(const cfg::WeaponFeature* feature, Object& row);
  void PickFeature(const cfg::WeaponFeature* feature);
  void ShowFeaturePanel() const;
  void ShowLevelUp() const;
  void ShowPicked() const;
  void ShowMaterialSlot(const std::string& panel, const std::string& recipe) const;

  void SetRemakeType(ShengHuaRemakeType type);
  void BackFromFeatureList();
  void StartRemake();
  void StartLevelUp();
  void BeginJob(ExtFunData job);
  // Off its carrier, and out of the warehouse.
  static void TakeWeapon(const ItemPtr& weapon);
  static void ShowHelp();

  // Forging
  void ShowDuanZao();
  void PickSecondWeapon(const ItemPtr& weapon);
  void ShowDuanZaoPreview();
  void ChooseDuanZaoCaiLiao();
  void StartDuanZao();

  bool _isLockWeapon = false;
  ItemPtr _chooseWeapon;
  ShengHuaRemakeType _remakeType = ShengHuaRemakeType::No;
  const cfg::WeaponFeature* _chooseFeature = nullptr;
  std::vector<ItemPtr> _equipedWeapons;
  ItemPtr _chooseCaiLiao;
  ItemPtr _duanZaoWeapon2;
  ItemPtr _duanZaoCaiLiao;
};

}  // namespace velkaro
