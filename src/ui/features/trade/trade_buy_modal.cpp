/*
 * Shows one of the trader's offers in one of two panels, weapon or normal, and buys it.
 * SetTradeItem must run before any button is used, since Buy and the bonus popup both read
 * _tradeItem. The offer is shared with the trader's list, so the isBuy set here is what the list
 * reads when it next fills its rows.
 */
#include "ui/features/trade/trade_buy_modal.h"

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/trade/trade_event.h"
#include "ui/framework/canvas_ui.h"
#include "ui/widgets/items/item_slot_item_cont.h"
#include "ui/widgets/items/weapon_det_cont.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {
namespace {

constexpr TextId kPriceLabel{"809"};
constexpr TextId kLabelValue{"widgets.label_value"};
constexpr TextId kTooFewCoins{"810"};
constexpr TextId kBought{"811"};
constexpr TextId kWarehouseFull{"warehouse.full_for_buy"};

constexpr AudioId kCloseSound{"158"};
constexpr AudioId kBoughtSound{"159"};
constexpr AudioId kTooFewCoinsSound{"160"};

}  // namespace

void TradeBuyModal::OnCreate() {
  // The panels name their buttons alike and either may be shown later, so both are wired here.
  for (const std::string_view panel : {"Content/NormalDet/", "Content/WeaponDet/"}) {
    const std::string path(panel);
    AddCloseListener(path + "Close", kCloseSound);
    AddEventListener(path + "BuyBtn").OnClick(this, &TradeBuyModal::Buy);
    AddEventListener(path + "OccTrigger").OnClick(this, &TradeBuyModal::ShowHagglerBonus);
  }
}

void TradeBuyModal::SetTradeItem(std::shared_ptr<TradeItem> tradeItem) {
  _tradeItem = std::move(tradeItem);
  const InventoryItem& item = *_tradeItem->inventoryItem;
  const bool isWeapon = item.Type == ItemType::Weapon;
  // A bought offer can still be opened to look at, but without its buy button it cannot be paid
  // for twice.
  const bool onSale = !_tradeItem->isBuy;
  SetShown("Content/WeaponDet", isWeapon);
  SetShown("Content/NormalDet", !isWeapon);
  for (const std::string_view panel : {"Content/NormalDet/", "Content/WeaponDet/"}) {
    const std::string path(panel);
    SetLabel(path + "BuyBtn/Price", {kLabelValue, {Translate(kPriceLabel), _tradeItem->BuyPrice()}});
    SetShown(path + "BuyBtn", onSale);
    SetShown(path + "OccTrigger", onSale && Camp().TradeEvent().IsTalnetTrigger);
  }
  if (isWeapon) {
    // The card draws the whole weapon; the labels below belong to the normal panel.
    Get<WeaponDetCont>("Content/WeaponDet/Card").SetData(item);
    return;
  }
  SetLabel("Content/NormalDet/Name", TextId{item.Name});
  SetLabel("Content/NormalDet/Num", fmt::format("x{}", _tradeItem->num));
  SetLabel("Content/NormalDet/Desc", {TextId{item.Intro}, item.ParamsShow()});
  Get<ItemSlotItemCont>("Content/NormalDet/Item").SetItem(item, _tradeItem->num);
}

void TradeBuyModal::Buy() {
  // Read once, so that the coins taken, the statistic and the tip agree.
  const int price = _tradeItem->BuyPrice();
  // Paid for and left at the gate, it would be lost.
  if (!Camp().Warehouse().HasRoomFor(*_tradeItem->inventoryItem, _tradeItem->num)) {
    PlayAudioEffect(kTooFewCoinsSound);
    Canvas().ShowTip2(kWarehouseFull);
    return;
  }
  // This takes the coins, so it comes after the check for room. On false neither the warehouse nor
  // the offer has been touched.
  if (!Camp().Coins().UseCoins(price)) {
    PlayAudioEffect(kTooFewCoinsSound);
    Canvas().ShowTip2(kTooFewCoins);
    return;
  }
  PlayAudioEffect(kBoughtSound);
  Stats().buyCostJinBi += price;
  const InventoryItem& item = *_tradeItem->inventoryItem;
  // A weapon comes alone, so the tip gives its level where other goods give their count.
  const std::string amount =
      item.Type == ItemType::Weapon ? fmt::format("Lv.{}", item.Level) : fmt::format("×{}", _tradeItem->num);
  Canvas().ShowTip2({kBought, {Translate(TextId{item.Name}), amount, price}});
  Camp().Warehouse().AddItem(_tradeItem->inventoryItem, _tradeItem->num);
  _tradeItem->isBuy = true;
  Canvas().CloseModal();
}

void TradeBuyModal::ShowHagglerBonus() const {
  // The popup's functions hold the offer itself and not this dialog, so they keep pricing the same
  // offer if _tradeItem is replaced.
  const std::shared_ptr<TradeItem> offer = _tradeItem;
  TalnetTriggerModal::Show(
      kHagglerRole, [offer] { return std::to_string(offer->price); },
      [offer] { return std::to_string(offer->BuyPrice()); });
}

}  // namespace velkaro
