/*
 * Shows one weapon with its carrier, level and feature, for the workshop's main panel and the
 * three places in the forging preview. Set stores the weapon and redraws; the click handlers read
 * that stored weapon when clicked, so they follow the latest Set.
 */
#include "ui/buildings/remake/build_weapon_remake_view.h"

#include <algorithm>

#include "camp/survivors/survivor_inst.h"
#include "config/item_rows.h"
#include "rules/table_helper.h"
#include "ui/buildings/remake/remake_catalogues.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {

// Compares the items themselves, not the pointers, and is false for an empty list.
bool IsAmong(const InventoryItem& weapon, const std::vector<ItemPtr>& weapons) {
  return std::ranges::any_of(weapons, [&](const ItemPtr& other) { return *other == weapon; });
}

void BuildWeaponRemakeView::OnCreate() {
  AddEventListener("WeaponEquip").OnClick(this, [this] {
    // Clicks can come before the first Set, so a missing weapon is treated like one without a
    // carrier.
    if (const SurvivorPtr carrier = _weapon ? _weapon->EquipSurvivor() : nullptr)
      SurvivorDetModal::Show(carrier, /*hasInteractive=*/false);
  });
  AddEventListener("Feature").OnClick(this, [this] {
    if (_weapon && _weapon->HasFeature()) BuildWeaponDetModal::Show().Set(_weapon->FeatureInst);
  });
}

// The weapon must not be null. The carried list is used only during the call and is not kept.
void BuildWeaponRemakeView::Set(ItemPtr weapon, const std::vector<ItemPtr>& carried) {
  _weapon = std::move(weapon);
  const bool isCarried = IsAmong(*_weapon, carried);
  SetShown("WeaponNoEquip", !isCarried);
  SetShown("WeaponEquip", isCarried);
  if (isCarried) {
    const SurvivorPtr carrier = _weapon->EquipSurvivor();
    SetLabel("WeaponEquip/Name", carrier ? carrier->NickNameLocalization() : std::string());
  }
  SetImage("WeaponIcon/Icon", TableHelper::InventoryIcon(_weapon->Icon()));
  SetLabel("WeaponName", TextId(_weapon->Name));
  SetLabel("WeaponLv", fmt::format("Lv.{}", _weapon->Level));
  const bool hasFeature = _weapon->HasFeature();
  SetShown("Feature", hasFeature);
  SetShown("FeatureNo", !hasFeature);
  if (hasFeature) {
    SetLabel("Feature/Name", TextId(_weapon->FeatureInst.Data().Name));
    SetLabel("Feature/Level", fmt::format("Lv.{}", _weapon->FeatureInst.level));
  }
}

}  // namespace velkaro
