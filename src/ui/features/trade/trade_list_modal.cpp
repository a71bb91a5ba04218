/*
 * Lists the trader's offers, opens one on a tap, and can hand over all of them for a video. That
 * second path goes from the button to a question, then to the video, and ends in OnAdEnd. Rows are
 * refilled when the dialog becomes active and after a handover, because both can follow a change
 * in what is sold.
 */
#include "ui/features/trade/trade_list_modal.h"

#include "camp/camp_manager.h"
#include "ui/features/trade/trade_buy_modal.h"
#include "ui/features/trade/trade_goods.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/sel_ad_show_modal.h"

namespace velkaro {
namespace {

constexpr TextId kTakeAllQuestion{"813"};
constexpr TextId kTakeAllOk{"106"};
constexpr TextId kNoVideo{"742"};
constexpr TextId kAllTaken{"816"};
constexpr TextId kWarehouseFull{"warehouse.full_for_take_all"};

constexpr AudioId kOpenOfferSound{"156"};
constexpr AudioId kCloseSound{"155"};
constexpr AudioId kTakeAllSound{"157"};

constexpr int kTakenTipOffset = 100;
constexpr float kInfoSeconds = 3;

}  // namespace

void TradeListModal::OnCreate() {
  AddCloseListener("Content/Close", kCloseSound);
  AddEventListener("Content/RefreshBtn")
      .PlaySound(kTakeAllSound)
      .OnClick(this, &TradeListModal::AskToTakeAll);
}

void TradeListModal::UpdateList() {
  Get<ListContext>("Content/List")
      .Refresh(Camp().TradeEvent().tradeItems, [this](const TradeItemPtr& offer, Object& row) {
        ShowTradeItem(row, *offer);
        // The handler keeps its own pointer to the offer, so a tap opens the one its row was drawn
        // for.
        AddEventListener(row).PlaySound(kOpenOfferSound).OnClick(this, [offer] {
          Canvas().ShowModal<TradeBuyModal>().SetTradeItem(offer);
        });
      });
}

void TradeListModal::AskToTakeAll() {
  Canvas()
      .ShowDialog(kTakeAllQuestion, kTakeAllOk,
                  {this,
                   [this] {
                     SelAdShowModal::Show({this, &TradeListModal::OnAdEnd});
                   }})
      .SetAdOk();
}

void TradeListModal::OnAdEnd(bool rewarded) {
  if (!rewarded) {
    Canvas().ShowInfoTip(kNoVideo, Child("Content"), 0, kInfoSeconds);
    return;
  }
  // False still means that the offers with room were handed over, so the list is refilled below in
  // both cases.
  if (TakeAllGoods(Camp().TradeEvent())) {
    Canvas().ShowInfoTip(kAllTaken, Child("Content/RefreshBtn"), kTakenTipOffset, kInfoSeconds);
  } else {
    Canvas().ShowTip2(kWarehouseFull);
  }
  UpdateList();
}

}  // namespace velkaro
