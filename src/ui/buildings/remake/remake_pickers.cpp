/*
 * Runs two dialogs: one offers materials from the warehouse, the other shows a weapon with its
 * carrier and lets it be chosen. Callers chain the setters on the reference that Show returns. On
 * a choice each dialog closes itself and then calls back, and leaves it to the caller to act on
 * the choice.
 */
#include "ui/buildings/remake/remake_pickers.h"

#include <algorithm>

#include "app/translation.h"
#include "camp/camp_manager.h"
#include "config/item_rows.h"
#include "rules/table_helper.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/lists/list_context.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/survivors/survivor_det_modal.h"

namespace velkaro {
namespace {

constexpr AudioId kPickSound{"2000012"};
constexpr AudioId kCarrierSound{"400"};
constexpr AudioId kChooseSound{"401"};
constexpr AudioId kCloseSound{"476"};
constexpr AudioId kBackSound{"2000013"};

}  // namespace

// The material picker

BuildWeaponDuanZaoChooseCaiLiaoModal& BuildWeaponDuanZaoChooseCaiLiaoModal::Show() {
  return Canvas().ShowModal<BuildWeaponDuanZaoChooseCaiLiaoModal>(
      "Prefabs/Game/UIPanel/Weapon/DuanZaoChooseCaiLiaoModal");
}

void BuildWeaponDuanZaoChooseCaiLiaoModal::OnCreate() { AddCloseListener("Content/Close", kCloseSound); }

BuildWeaponDuanZaoChooseCaiLiaoModal& BuildWeaponDuanZaoChooseCaiLiaoModal::SetEmptyTipId(TextId tipId) {
  SetLabel("Content/EmptyTip", tipId);
  return *this;
}

BuildWeaponDuanZaoChooseCaiLiaoModal& BuildWeaponDuanZaoChooseCaiLiaoModal::SetUsedCaiLiaoId(
    std::string materialId) {
  _usedCaiLiaoId = std::move(materialId);
  return *this;
}

void BuildWeaponDuanZaoChooseCaiLiaoModal::Set(int kind, TextId titleId, Callback<ItemPtr> onChoose) {
  _onChoose = std::move(onChoose);
  SetLabel("Content/Title", titleId);
  std::vector<SlotPtr> slots;
  for (const SlotPtr& slot : Camp().Warehouse().ItemSlots()) {
    const InventoryItem& item = *slot->Item();
    // The type is tested first, so CaiLiaoData is asked of materials only.
    if (item.Type != ItemType::CaiLiao || item.CaiLiaoData().Type != kind) continue;
    // The job itself uses up one unit of the recipe material, so a slot with its last unit has
    // nothing left to offer.
    if (item.ID == _usedCaiLiaoId && slot->Num() == 1) continue;
    slots.push_back(slot);
  }
  Get<ListContext>("Content/List/Viewport/Content")
      .Refresh(slots, this, &BuildWeaponDuanZaoChooseCaiLiaoModal::BindRow);
}

void BuildWeaponDuanZaoChooseCaiLiaoModal::BindRow(const SlotPtr& slot, Object& row) {
  const ItemPtr item = slot->Item();
  SetImage(row.Child("Image"), TableHelper::InventoryIcon(item->Icon()));
  // Shows what can still be picked: 3 units of the recipe material read "x2", 3 of another "x3".
  // Set has dropped the recipe slot with a single unit, so "x0" does not come up.
  SetLabel(row.Child("Num"), fmt::format("x{}", slot->Num() - (item->ID == _usedCaiLiaoId ? 1 : 0)));
  SetLabel(row.Child("Name"), TextId(item->Name));
  AddEventListener(row).PlaySound(kPickSound).OnClick(this, [this, item] {
    Canvas().Close(Self());
    _onChoose(item);
  });
}

// The look at a weapon

BuildWeaponLookModal& BuildWeaponLookModal::Show() {
  return Canvas().ShowModal<BuildWeaponLookModal>("Prefabs/Game/UIPanel/Weapon/WeaponLookModal");
}

void BuildWeaponLookModal::OnCreate() {
  AddCloseListener("Content/Close", kBackSound);
  AddEventListener("Content/EquipInfo").PlaySound(kCarrierSound).OnClick(this, [this] {
    // The carrier is looked up at the click and not kept from the last drawing; if nobody is
    // found, nothing opens.
    if (const std::shared_ptr<SurvivorInst> carrier = EquipSurvivor())
      SurvivorDetModal::Show(carrier, /*hasInteractive=*/false);
  });
  AddEventListener("Content/ChooseBtn").PlaySound(kChooseSound).OnClick(this, &BuildWeaponLookModal::Choose);
}

void BuildWeaponLookModal::OnActiveModal() {
  // Draws again so that the carrier line matches the camp after another dialog was on top. There
  // is no weapon before the first Set. Set takes its arguments by value, so it can be given the
  // very members that it then overwrites.
  if (_weaponItem) Set(_weaponItem, _chooseAction);
}

BuildWeaponLookModal& BuildWeaponLookModal::Set(ItemPtr weapon, Action chooseAction) {
  _weaponItem = std::move(weapon);
  _chooseAction = std::move(chooseAction);
  // The weapon must not be null: it is dereferenced here and again in EquipSurvivor.
  Get<WeaponDetCont>("Content/Card").SetData(*_weaponItem);
  ShowCarrier();
  return *this;
}

BuildWeaponLookModal& BuildWeaponLookModal::SetTitle(TextId noEquipId) {
  SetLabel("Content/NoEquip", noEquipId);
  return *this;
}

BuildWeaponLookModal& BuildWeaponLookModal::HideChooseBtn() {
  // Set does not bring the button back, so the two may be called in either order.
  SetShown("Content/ChooseBtn", false);
  return *this;
}

std::shared_ptr<SurvivorInst> BuildWeaponLookModal::EquipSurvivor() const {
  for (const SurvivorPtr& survivor : Camp().Survivors()) {
    // Compares the items themselves and not the pointers, so another pointer to an equal item also
    // matches.
    if (survivor->HasWeapon() && *survivor->Weapon() == *_weaponItem) return survivor;
  }
  return nullptr;
}

void BuildWeaponLookModal::ShowCarrier() const {
  const std::shared_ptr<SurvivorInst> carrier = EquipSurvivor();
  SetShown("Content/NoEquip", !carrier);
  SetShown("Content/EquipInfo", carrier != nullptr);
  if (carrier) SetLabel("Content/EquipInfo/Name", carrier->NickNameLocalization());
}

void BuildWeaponLookModal::Choose() {
  // Copied because closing may destroy this dialog and _chooseAction with it.
  const Action choose = _chooseAction;
  Canvas().Close(Self());
  choose();
}

}  // namespace velkaro
