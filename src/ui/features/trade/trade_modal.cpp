/*
 * Opens one of two dialogs, for selling or for buying; neither handler asks for this one to be
 * closed.
 */
#include "ui/features/trade/trade_modal.h"

#include "ui/features/trade/trade_list_modal.h"
#include "ui/features/trade/trade_sell_modal.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kCloseSound{"153"};
constexpr AudioId kSellSound{"154"};
constexpr AudioId kBuySound{"153"};

}  // namespace

void TradeModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/OkBtn").PlaySound(kSellSound).OnClick(this, [] {
    Canvas().ShowModal<TradeSellModal>();
  });
  // Despite its name this button cancels nothing: it leads to the trader's goods.
  AddEventListener("Content/CancelBtn").PlaySound(kBuySound).OnClick(this, [] {
    Canvas().ShowModal<TradeListModal>();
  });
}

}  // namespace velkaro
