/*
 * Runs a trader's visit called by the bell, in two dialogs. The first has the player pick one kind
 * of goods, uses up a bell and, after a progress view, opens the second with that kind. The second
 * creates its offers once in Set and keeps them until the player leaves, redrawing them whenever
 * it becomes the active dialog again.
 */
#include "ui/features/props/prop13_modals.h"

#include <array>

#include "app/audio_manager.h"
#include "engine/core/error.h"
#include "engine/ui/toggle.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/features/trade/trade_buy_modal.h"
#include "ui/features/trade/trade_goods.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/dialog.h"
#include "ui/framework/lists/list_context.h"
#include "ui/framework/states/disable_view.h"
#include "ui/framework/views/progress_modal.h"

namespace velkaro {
namespace {

constexpr TextId kChooseAKind{"1927"};
constexpr TextId kTraderComing{"1928"};
constexpr TextId kLeaveQuestion{"1932"};
constexpr TextId kLeaveOk{"1839"};
constexpr TextId kCancel{"67"};
constexpr TextId kTraderLeft{"1933"};

constexpr AudioId kToggleSound{"174"};
constexpr AudioId kOpenOfferSound{"156"};

// The order matters: the first choice in the dialog's list stands for the first kind here, and so
// on.
constexpr std::array kKinds{ItemType::Food, ItemType::Supplies, ItemType::Prop, ItemType::Weapon,
                            ItemType::CaiLiao};
constexpr int kGoods = 5;

// The way back from the name that OnCreate gave a choice. A name outside kKinds throws, as no
// offer could be made for it.
ItemType KindNamed(std::string_view name) {
  for (const ItemType kind : kKinds) {
    if (EnumName(kind) == name) return kind;
  }
  throw Error("No kind of goods is called {}", name);
}

}  // namespace

void Prop13ChooseTypeModal::OnCreate() {
  Get<DisableView>("Content/OkBtn").Enable(false);
  SetLabelArgs("Content/Title", {PropHelpers::Name(kTradersBell)});
  const std::vector<Ref<Object>> choices = Child("Content/TypeList").Children();
  // Ends with the shorter of the two, so a choice beyond the kinds gets neither a name nor a
  // handler.
  for (size_t i = 0; i < choices.size() && i < kKinds.size(); ++i) {
    choices[i]->SetName(std::string(EnumName(kKinds[i])));
    // The new value of the toggle is ignored and the whole list is asked instead, because one
    // choice going off does not mean that none is on.
    choices[i]->Get<Toggle>().OnChanged.Connect(this, [this](bool) {
      PlayAudioEffect(kToggleSound);
      Get<DisableView>("Content/OkBtn").Enable(!!ChosenKind());
    });
  }
  AddEventListener("Content/OkBtn").OnClick(this, &Prop13ChooseTypeModal::Confirm);
  AddCloseListener("Content/CancelBtn");
}

Ref<Toggle> Prop13ChooseTypeModal::ChosenKind() const {
  for (const Ref<Object>& choice : Child("Content/TypeList").Children()) {
    if (!choice->IsDoomed() && choice->Get<Toggle>().IsOn()) return choice->Get<Toggle>();
  }
  return {};
}

void Prop13ChooseTypeModal::Confirm() {
  const Ref<Toggle> chosen = ChosenKind();
  if (!chosen) {
    Canvas().ShowTipAt(kChooseAKind, Child("Content/OkBtn"));
    return;
  }
  // The bell is taken only once a kind is known. If none can be taken, the dialog stays open and
  // no trader comes.
  if (!PropHelpers::TakeOne(kTradersBell)) return;
  PropHelpers::PlayUseSound(kTradersBell);
  // Read before the dialog closes, since the toggle belongs to it. The callback gets the kind by
  // value and is tied to the canvas, so it does not depend on this dialog.
  const ItemType kind = KindNamed(chosen->Self().Name());
  Canvas().CloseModal();
  ProgressModal::Show(kTraderComing, {&Canvas(), [kind] { Canvas().ShowModal<Prop13BuyModal>().Set(kind); }});
}

void Prop13BuyModal::OnCreate() {
  AddEventListener("Content/OkBtn").OnClick(this, &Prop13BuyModal::AskToLeave);
}

void Prop13BuyModal::OnActiveModal() {
  // The dialog can become active before Set has made the offers. Later activations redraw them,
  // which brings a purchase made in the buying dialog into view.
  if (!_tradeItems.empty()) Refresh();
}

void Prop13BuyModal::Set(ItemType itemType) {
  _tradeItems.clear();
  for (int good = 0; good < kGoods; ++good) _tradeItems.push_back(_visit.CreateTradeItem(itemType));
  Refresh();
}

void Prop13BuyModal::Refresh() {
  Get<ListContext>("Content/List")
      .Refresh(_tradeItems, [this](const std::shared_ptr<TradeItem>& offer, Object& row) {
        ShowTradeItem(row, *offer);
        AddEventListener(row).OnClick(this, [offer] {
          // Checked at the click and not when the row is filled, so an offer bought in the
          // meantime does not open again.
          if (offer->isBuy) return;
          PlayAudioEffect(kOpenOfferSound);
          Canvas().ShowModal<TradeBuyModal>().SetTradeItem(offer);
        });
      });
}

// Leaving gives nothing back: the bell was already used up in the first dialog.
void Prop13BuyModal::AskToLeave() {
  Canvas().ShowDialog(kLeaveQuestion, kLeaveOk, kCancel, {this, [] {
                                                            Canvas().ShowTip2(kTraderLeft);
                                                            Canvas().CloseModal();
                                                          }});
}

}  // namespace velkaro
