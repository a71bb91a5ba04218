/*
 * Changes or removes the weapon of one survivor. The left side shows what they carry; the right
 * side switches between the warehouse list and a card for the weapon picked there. Pick and
 * Rechoose flip the right side and set or clear _chooseItem, which Equip hands over. Removal goes
 * from AskToUnEquip through a confirming dialog to UnEquip. SetData supplies the survivor for
 * these actions and must precede them.
 */
#include "ui/widgets/items/survivor_equips_modal.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/items/weapon_list_cont.h"
#include "ui/widgets/survivors/survivor_middle_cont.h"

namespace velkaro {
namespace {

constexpr TextId kEquipped{"712"};
constexpr TextId kAskUnEquip{"719"};
constexpr TextId kUnEquipOk{"718"};
constexpr TextId kCancel{"67"};
constexpr TextId kUnEquipped{"720"};
constexpr TextId kNothingPicked{"1802"};
constexpr TextId kInTheParty{"1780"};
constexpr TextId kWarehouseFull{"warehouse.full_for_weapon"};

constexpr AudioId kUnEquipSound{"102"};
constexpr AudioId kCloseSound{"107"};
constexpr AudioId kRechooseSound{"108"};
constexpr AudioId kEquipSound{"109"};

constexpr Vec2 kNothingPickedOffset{0, 150};
constexpr Vec2 kInThePartyOffset{230, 250};

// Shared by the tips for equipping and unequipping, so both texts take their arguments in this
// order: survivor, weapon, level.
FormatArgs WeaponArgs(const SurvivorInst& survivor, const InventoryItem& weapon) {
  return {survivor.NickNameLocalization(), Translate(TextId(weapon.Name)), weapon.Level};
}

}  // namespace

void SurvivorEquipsModal::SetData(std::shared_ptr<SurvivorInst> survivor) {
  _survivor = std::move(survivor);
  Get<SurvivorMiddleCont>("Content/UserInfo").Set(_survivor.get());
  const ItemPtr held = _survivor->Weapon();
  if (held) Get<WeaponDetCont>("Content/Left/WeaponDet").SetData(*held);
  SetShown("Content/Left/WeaponDet", !!held);
  SetShown("Content/Left/NoWeaponTip", !held);
  // AskToUnEquip does not look for a weapon itself; for an unarmed survivor the disabled button
  // stands in its way, and UnEquip checks once more.
  SetInteractable("Content/UnEquipBtn", !!held);
}

void SurvivorEquipsModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddCloseListener("Content/CancelBtn", kCloseSound);
  // The button looks disabled until a weapon is picked, yet its clicks still arrive, so that Equip
  // can answer with a tip. The sound is left to Equip, which plays it only when there is something
  // to hand over.
  AddEventListener("Content/EquipBtn").SetIgnoreButtonStatus().OnClick(this, &SurvivorEquipsModal::Equip);
  AddEventListener("Content/UnEquipBtn").OnClick(this, &SurvivorEquipsModal::AskToUnEquip);
  AddEventListener("Content/Right/WeaponDet/RechooseBtn")
      .PlaySound(kRechooseSound)
      .OnClick(this, &SurvivorEquipsModal::Rechoose);
  Get<WeaponListCont>("Content/Right/WeaponListContent")
      .OnWeaponClick.Connect(this, &SurvivorEquipsModal::Pick);
}

void SurvivorEquipsModal::OnEnable() {
  SetInteractable("Content/EquipBtn", false);
  SetShown("Content/Right/WeaponDet", false);
  SetShown("Content/Right/WeaponListContent", true);
  Child("Content/UnEquipBtn").Get<Widget>().EnsureLayout();
}

void SurvivorEquipsModal::Pick(const ItemPtr& weapon) {
  _chooseItem = weapon;
  SetShown("Content/Right/WeaponListContent", false);
  SetShown("Content/Right/WeaponDet", true);
  // With no survivor set, or an unarmed one, `held` is null and the card is drawn without arrows.
  const ItemPtr held = _survivor ? _survivor->Weapon() : nullptr;
  Get<WeaponDetCont>("Content/Right/WeaponDet").SetData(*weapon, held.get());
  SetInteractable("Content/EquipBtn", true);
}

void SurvivorEquipsModal::Rechoose() {
  // Disabling the button is not enough, since its clicks still get through; clearing the pick is
  // what makes Equip refuse.
  _chooseItem = nullptr;
  SetShown("Content/Right/WeaponDet", false);
  SetShown("Content/Right/WeaponListContent", true);
  SetInteractable("Content/EquipBtn", false);
}

void SurvivorEquipsModal::Equip() {
  if (!_chooseItem)
    return Canvas().ShowTipAt(kNothingPicked, Child("Content/EquipBtn"), kNothingPickedOffset);
  PlayAudioEffect(kEquipSound);
  const ItemPtr weapon = _chooseItem;
  _survivor->SetWeapon(weapon);
  Canvas().CloseModal();
  Canvas().ShowTip2({kEquipped, WeaponArgs(*_survivor, *weapon)});
}

void SurvivorEquipsModal::AskToUnEquip() {
  const std::vector<std::string>& party = Camp().TanSuo().TanSuoPrepareSurvivorIds;
  // A survivor listed in the party being prepared keeps their weapon: the request ends in a tip at
  // the button, before the question is asked.
  if (std::ranges::find(party, _survivor->Id()) != party.end()) {
    return Canvas().ShowTipAt(kInTheParty, Child("Content/UnEquipBtn"), kInThePartyOffset,
                              CanvasUi::kInfoTipSeconds);
  }
  PlayAudioEffect(kUnEquipSound);
  Canvas().ShowDialog(kAskUnEquip, kUnEquipOk, kCancel, {this, &SurvivorEquipsModal::UnEquip});
}

// A weapon that would find no room in the warehouse stays where it is.
void SurvivorEquipsModal::UnEquip() {
  // Fetched again because the answer comes some time after the question; if the survivor is
  // unarmed by then, nothing happens.
  const ItemPtr weapon = _survivor->Weapon();
  if (!weapon) return;
  if (!Camp().Warehouse().HasRoomFor(*weapon)) return Canvas().ShowTip2(kWarehouseFull);
  Canvas().ShowTip2({kUnEquipped, WeaponArgs(*_survivor, *weapon)});
  // Null disarms the survivor. The check for room has to come before this, while refusing still
  // leaves the weapon in hand.
  _survivor->SetWeapon(nullptr);
  Canvas().CloseModal();
}

}  // namespace velkaro
