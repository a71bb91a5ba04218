/*
 * Shows a warehouse slot in the weapon or the normal panel and runs the caller's action on OK.
 * Closing drops the action unrun. SetItemSlot must come before either button matters, as it stores
 * the action and picks the panel.
 */
#include "ui/features/trade/trade_sell_det_modal.h"

#include "app/audio_manager.h"
#include "camp/items/item_slot.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/weapon_det_cont.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"171"};
constexpr AudioId kOkSound{"172"};

}  // namespace

void TradeSellDetModal::OnCreate() {
  for (const std::string_view panel : {"Content/NormalDet/", "Content/WeaponDet/"}) {
    const std::string path(panel);
    AddEventListener(path + "Close").PlaySound(kCloseSound).OnClick(this, [this] {
      Canvas().CloseModal();
      _okAction = {};
    });
    AddEventListener(path + "OkBtn").OnClick(this, &TradeSellDetModal::OkAction);
  }
}

void TradeSellDetModal::SetItemSlot(const std::shared_ptr<ItemSlot>& itemSlot, Action okAction) {
  _okAction = std::move(okAction);
  const InventoryItem& item = *itemSlot->Item();
  const bool isWeapon = item.Type == ItemType::Weapon;
  SetShown("Content/WeaponDet", isWeapon);
  SetShown("Content/NormalDet", !isWeapon);
  // The card draws the whole weapon; the labels below belong to the normal panel.
  if (isWeapon) {
    Get<WeaponDetCont>("Content/WeaponDet/Card").SetData(item);
    return;
  }
  Get<ItemSlotItemCont>("Content/NormalDet/Item").SetItem(item, itemSlot->Num());
  SetLabel("Content/NormalDet/Name", TextId{item.Name});
  SetLabel("Content/NormalDet/Num", fmt::format("x{}", itemSlot->Num()));
  SetLabel("Content/NormalDet/Desc", {TextId{item.Intro}, item.ParamsShow()});
}

void TradeSellDetModal::OkAction() {
  PlayAudioEffect(kOkSound);
  // Moved out and cleared first, so the action runs once per SetItemSlot, and one that it stores
  // here itself is not wiped.
  const Action action = std::move(_okAction);
  _okAction = {};
  Canvas().CloseModal();
  action();
}

}  // namespace velkaro
