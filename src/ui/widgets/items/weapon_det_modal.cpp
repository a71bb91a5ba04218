/*
 * Shows the card of one weapon in a dialog, with optional buttons to hand it over or rework it; a
 * second small dialog explains melee weapons. SetData stores the weapon and draws it, and
 * OnActiveModal draws it again when the dialog becomes active. Equip opens the survivor picker
 * above this sheet, whereas Remake closes the sheet before it opens the workshop.
 */
#include "ui/widgets/items/weapon_det_modal.h"

#include "camp/survivors/survivor_inst.h"
#include "config/global_keys.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"
#include "ui/buildings/remake/build_weapon_remake_modal.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/survivor_equip_modal.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/items/weapon_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"61"};
constexpr AudioId kEquipSound{"94"};

}  // namespace

WeaponDetModal& WeaponDetModal::Show(ItemPtr weapon) {
  auto& modal = Canvas().ShowModal<WeaponDetModal>();
  // Leaves `canEquip` at its default, which hides both buttons; a caller that wants them can call
  // SetData again on the returned dialog.
  modal.SetData(std::move(weapon));
  return modal;
}

void WeaponDetModal::SetData(ItemPtr weapon, bool canEquip) {
  _weapon = std::move(weapon);
  FillCard();
  SetShown("Content/Head/JinZhanTip", TableHelper::IsJinZhan(_weapon->WeaponData()));
  SetShown("Content/EquipBtn", canEquip);
  SetShown("Content/RemakeBtn", canEquip);
}

void WeaponDetModal::SetFromSurvivor(const SurvivorInst& survivor) { SetData(survivor.Weapon()); }

void WeaponDetModal::SetFromSurvivor(std::shared_ptr<const SurvivorInst> survivor) {
  // This overload also keeps a share in the survivor, while the one taking a reference keeps just
  // the weapon.
  _fromSurvivorInst = std::move(survivor);
  SetData(_fromSurvivorInst->Weapon());
}

void WeaponDetModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/Head/JinZhanTip").OnClick(this, [] {
    Canvas().ShowModal<WeaponJinZhanTipModal>();
  });
  AddEventListener("Content/EquipBtn").PlaySound(kEquipSound).OnClick(this, &WeaponDetModal::Equip);
  AddEventListener("Content/RemakeBtn").OnClick(this, &WeaponDetModal::Remake);
}

// Putting a weapon down is done where its carrier's weapons are.
void WeaponDetModal::OnEnable() { SetShown("Content/UnEquipBtn", false); }

// The dialog that lay above may have changed the weapon.
void WeaponDetModal::OnActiveModal() {
  // The dialog can become active before SetData has supplied a weapon, and FillCard dereferences
  // it.
  if (_weapon) FillCard();
}

// After a hand-over this sheet goes too, back to the list.
void WeaponDetModal::Equip() {
  // The picker runs this callback after closing itself, so the CloseModal inside it reaches this
  // sheet and not the picker.
  Canvas().ShowModal<SurvivorEquipModal>().SetData(_weapon, {this, [] { Canvas().CloseModal(); }});
}

void WeaponDetModal::Remake() {
  if (const std::optional<UiText> refusal = WorkshopRefusal()) {
    return Canvas().ShowTip2(*refusal);
  }
  // Copied first, as this dialog may be gone by the time the workshop is given the weapon.
  const ItemPtr weapon = _weapon;
  Canvas().CloseModal();
  BuildWeaponRemakeModal::Show().Set(weapon);
}

void WeaponDetModal::FillCard() const { Get<WeaponDetCont>("Content").SetData(*_weapon); }

void WeaponJinZhanTipModal::OnCreate() {
  AddCloseListener("Content/Close", /*sound=*/{});
  // The figures come from global settings: shares and chances are turned into percentages, the
  // time is passed as it is.
  SetLabelArgs("Content/Text2",
               {MyUtil::ToPercentShow(Global(kShownArmourBreakShare)), Global(kShownArmourBreakTime)});
  SetLabelArgs("Content/Text4", {MyUtil::ToPercentShow(Global(kShownMeleeBlockChance))});
}

}  // namespace velkaro
