/*
 * Raises the level of one weapon at once, without leaving a running use behind. FindWeapons()
 * gathers stored and carried weapons a single time, and Refresh() then switches between that list
 * and the details of the chosen one. The map of carriers tells the two kinds apart and is keyed by
 * the weapon's address. Preview and upgrade take the new level from the same helper, so they
 * follow the same rule.
 */
#include "ui/features/props/prop17_use_modal.h"

#include <algorithm>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/item_slot.h"
#include "camp/save_checks.h"
#include "camp/survivors/survivor_inst.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr TextId kUpgraded{"1985"};

int LevelsAdded() { return PropHelpers::WholeParam(PropHelpers::Row(kGunsmithsKit).Param0); }

// Widened before adding, so the sum cannot overflow an int: level 2147483647 plus 5 reaches
// RaisedLevel() as 2147483652.
int Raised(const InventoryItem& weapon) { return RaisedLevel(int64_t{weapon.Level} + LevelsAdded()); }

}  // namespace

void Prop17UseModal::OnCreate() {
  AddCloseListener("Content/Close");
  AddEventListener("Content/Choose/ChangeBtn").OnClick(this, [this] {
    _chooseItem = nullptr;
    Refresh();
  });
  AddEventListener("Content/Choose/Equip").OnClick(this, [this] {
    // A stored weapon has no entry in the map, and the tap then does nothing.
    if (const auto carrier = _carriers.find(_chooseItem.get()); carrier != _carriers.end()) {
      SurvivorDetModal::Show(carrier->second, false);
    }
  });
  AddEventListener("Content/Choose/OkBtn").OnClick(this, &Prop17UseModal::Upgrade);
  // Must run before Refresh(), and only once: it appends without clearing, so a second call would
  // list each weapon twice.
  FindWeapons();
  Refresh();
}

void Prop17UseModal::FindWeapons() {
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    if (slot->Item()->Type == ItemType::Weapon) _weapons.push_back(slot->Item());
  }
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    if (!survivor->HasWeapon()) continue;
    _weapons.push_back(survivor->Weapon());
    // The raw pointer is a safe key as long as _weapons holds the same object by shared pointer,
    // which the line above sees to.
    _carriers[survivor->Weapon().get()] = survivor;
  }
  // Highest level first. Equal levels keep their order, so with stored weapons of levels 3 and 7
  // and a carried one of 7, the list is stored 7, carried 7, stored 3.
  std::ranges::stable_sort(_weapons, std::greater{}, [](const ItemPtr& weapon) { return weapon->Level; });
}

void Prop17UseModal::Refresh() {
  SetShown("Content/Choose", _chooseItem != nullptr);
  // The list stays as it was behind the chosen weapon, only out of the way.
  SetShown("Content/List", _chooseItem == nullptr);
  if (_chooseItem) return ShowChosen();
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(_weapons, [this](const ItemPtr& weapon, Object& cell) {
        cell.Get<ItemSlotItemCont>().SetItem(*weapon, 1);
        cell.Child("Equip").SetActive(_carriers.contains(weapon.get()));
        AddEventListener(cell).OnClick(this, [this, weapon] {
          _chooseItem = weapon;
          Refresh();
        });
      });
}

void Prop17UseModal::ShowChosen() {
  const InventoryItem& weapon = *_chooseItem;
  const int raised = Raised(weapon);
  Get<WeaponDetCont>("Content/Choose/WeaponDet").SetData(weapon);
  // Found by address, so _chooseItem has to be the very object from the list; a copy would look
  // like a stored weapon.
  const auto carrier = _carriers.find(&weapon);
  const bool carried = carrier != _carriers.end();
  SetShown("Content/Choose/Equip", carried);
  SetShown("Content/Choose/NoEquip", !carried);
  if (carried) SetLabel("Content/Choose/Equip/Name", carrier->second->NickNameLocalization());
  SetLabelArgs("Content/Choose/Tip", {PropHelpers::Name(kGunsmithsKit)});
  SetLabel("Content/Choose/Level/Val1", fmt::format("Lv.{}", weapon.Level));
  SetLabel("Content/Choose/Level/Val2", fmt::format("Lv.{}", raised));
  SetLabel("Content/Choose/Attack/Val1", weapon.WeaponAttack(false));
  // Passing the raised level gives the future attack without changing the weapon.
  SetLabel("Content/Choose/Attack/Val2", weapon.WeaponAttack(raised, false));
}

void Prop17UseModal::Upgrade() {
  // The choice is tested first, so no kit is spent without a weapon, and the level rises only if a
  // kit was really taken.
  if (!_chooseItem || !PropHelpers::TakeOne(kGunsmithsKit)) return;
  PropHelpers::PlayUseSound(kGunsmithsKit);
  // Changes the shared weapon object in place. The tip below then reads the level already raised.
  _chooseItem->Level = Raised(*_chooseItem);
  Canvas().ShowTip2({kUpgraded, {Translate(TextId{_chooseItem->Name}), _chooseItem->Level}});
  Canvas().CloseModal();
}

}  // namespace velkaro
