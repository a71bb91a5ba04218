/*
 * Registers the trading dialogs and the dialogs for using particular props.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/features/props/prop13_modals.h"
#include "ui/features/props/prop14_modals.h"
#include "ui/features/props/prop15_modals.h"
#include "ui/features/props/prop16_modals.h"
#include "ui/features/props/prop17_use_modal.h"
#include "ui/features/props/prop23_modals.h"
#include "ui/features/props/prop_modal.h"
#include "ui/features/trade/trade_buy_modal.h"
#include "ui/features/trade/trade_list_modal.h"
#include "ui/features/trade/trade_modal.h"
#include "ui/features/trade/trade_refresh_modal.h"
#include "ui/features/trade/trade_sell_det_modal.h"
#include "ui/features/trade/trade_sell_modal.h"
#include "ui/widgets/items/inventory_use_ask_modal.h"

namespace velkaro {

// Prop dialogs are grouped by the prop's number, mostly running from choosing or confirming,
// through use, to the end.
void RegisterTradeAndPropBehaviours() {
  RegisterBehaviours<TradeModal, TradeListModal, TradeBuyModal, TradeRefreshModal, TradeSellModal,
                     TradeSellDetModal>();
  // Props 18 and 19 are not in this area: their behaviours come from `skills/props` and are
  // registered with combat.
  RegisterBehaviours<PropModal, Prop13ChooseTypeModal, Prop13BuyModal, Prop17UseModal>();
  RegisterBehaviours<Prop14UseModal, Prop14UsingModal, Prop14FinishModal>();
  RegisterBehaviours<Prop15UseConfirmModal, Prop15UsingModal, Prop15UseEndModal>();
  RegisterBehaviours<Prop16ChooseModal, Prop16UsingModal, Prop16UseEndModal>();
  RegisterBehaviours<Prop23ZhxUseModal, Prop23InventoryView, Prop23ZhxDetModal, Prop23ZhxUsingModal>();
}

}  // namespace velkaro
