#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/features/trade/trade_buy_modal.h"
#include "ui/features/trade/trade_list_modal.h"
#include "ui/features/trade/trade_modal.h"
#include "ui/features/trade/trade_refresh_modal.h"
#include "ui/features/trade/trade_sell_det_modal.h"
#include "ui/features/trade/trade_sell_modal.h"

namespace velkaro {

void RegisterTradeAndPropBehaviours() {
  RegisterBehaviours<TradeModal, TradeListModal, TradeBuyModal, TradeRefreshModal, TradeSellModal,
                     TradeSellDetModal>();
}

}  // namespace velkaro
