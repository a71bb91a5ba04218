#include "ui/widgets/items/weapon_det_modal.h"

#include "camp/survivors/survivor_inst.h"
#include "config/global_keys.h"
#include "rules/my_util.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/weapon_det_cont.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"61"};

}  // namespace

WeaponDetModal& WeaponDetModal::Show(ItemPtr weapon) {
  auto& modal = Canvas().ShowModal<WeaponDetModal>();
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

void WeaponDetModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/Head/JinZhanTip").OnClick(this, [] {
    Canvas().ShowModal<WeaponJinZhanTipModal>();
  });
}

// The dialog that lay above may have changed the weapon.
void WeaponDetModal::OnActiveModal() {
  if (_weapon) FillCard();
}

void WeaponDetModal::FillCard() const { Get<WeaponDetCont>("Content").SetData(*_weapon); }

void WeaponJinZhanTipModal::OnCreate() {
  AddCloseListener("Content/Close", /*sound=*/{});
  SetLabelArgs("Content/Text2",
               {MyUtil::ToPercentShow(Global(kShownArmourBreakShare)), Global(kShownArmourBreakTime)});
  SetLabelArgs("Content/Text4", {MyUtil::ToPercentShow(Global(kShownMeleeBlockChance))});
}

}  // namespace velkaro
