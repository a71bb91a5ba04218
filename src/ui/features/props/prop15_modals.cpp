/*
 * Stakes food on a return that is drawn at once and paid out when the use ends. The first dialog
 * adjusts the stake, then Confirm() takes the prop and the food and stores the stake and the drawn
 * percentage as Coin and Ratio. The running dialog shows only the possible range, and the end
 * dialog shows the drawn ratio and pays what CoinGet() gives.
 */
#include "ui/features/props/prop15_modals.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/state/prop_use_inst.h"
#include "config/tables.h"
#include "engine/core/random.h"
#include "rules/my_util.h"
#include "ui/features/props/prop_helpers.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kTooLittleFood{"1356"};
constexpr TextId kLeastStake{"1355"};
constexpr TextId kInvested{"1958"};
constexpr TextId kReturnRange{"1361"};
constexpr TextId kDaysLeft{"prop.days"};
constexpr TextId kCollected{"1966"};

constexpr AudioId kMoreSound{"72"};
constexpr AudioId kFewerSound{"73"};

// The return of each stake has a generator of its own, seeded afresh.
uint64_t SeedOf(std::string_view guid) {
  uint64_t hash = 14695981039346656037ull;
  // An FNV-1a hash of the text. Unsigned arithmetic wraps by definition, and the cast keeps bytes
  // above 127 from being sign-extended into the upper bits.
  for (const char c : guid) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return hash;
}

int WholePercent(const std::string& param) {
  // Turns a table fraction into whole percent, so 0.25 becomes 25. Ratio is kept in this unit.
  return SaturateToInt(PropHelpers::FractionParam(param) * 100.0f);
}

}  // namespace

void Prop15UseConfirmModal::OnCreate() {
  // A snapshot that limits More(); Confirm() checks the live stock again.
  _totalVal = Camp().Warehouse().findNumByIdVal(ItemIdVal::Food);
  SetLabelArgs("Content/CostBg/Cost", {_totalVal});
  SetLabelArgs("Content/Title", {PropHelpers::Name(kSeedFund)});
  SetLabel("Content/Cost", _val);
  AddEventListener("Content/JiaButton").OnClick(this, &Prop15UseConfirmModal::More);
  AddEventListener("Content/JianButton").OnClick(this, &Prop15UseConfirmModal::Fewer);
  AddEventListener("Content/OkBtn").OnClick(this, &Prop15UseConfirmModal::Confirm);
  AddCloseListener("Content/CancelBtn");
}

void Prop15UseConfirmModal::More() {
  // With 5 in store, a stake of 4 may rise to 5, but at 5 the next step would need 6 and is
  // refused.
  if (_totalVal < _val + _step) {
    Canvas().ShowTip2(kTooLittleFood);
    return;
  }
  PlayAudioEffect(kMoreSound);
  _val += _step;
  SetLabel("Content/Cost", _val);
}

void Prop15UseConfirmModal::Fewer() {
  // Keeps the stake at one step or more: 2 drops to 1, and 1 stays. An empty store therefore still
  // shows 1, which Confirm() turns down.
  if (_step >= _val) {
    Canvas().ShowTip2(kLeastStake);
    return;
  }
  PlayAudioEffect(kFewerSound);
  _val -= _step;
  SetLabel("Content/Cost", _val);
}

void Prop15UseConfirmModal::Confirm() {
  if (Camp().Warehouse().FoodNum() < _val) {
    Canvas().ShowTip2(kTooLittleFood);
    return;
  }
  PropHelpers::PlayUseSound(kSeedFund);
  // The stake is announced only once the fund is really spent on it.
  if (!PropHelpers::TakeOne(kSeedFund)) return;
  const cfg::Prop& fund = PropHelpers::Row(kSeedFund);
  Canvas().ShowTip2({kInvested, {fund.Param0, _val, PropHelpers::Name(kSeedFund)}});
  Camp().Warehouse().ReduceItem(ItemIdVal::Food, _val);
  // The return is settled here and saved with the use, so reopening the later dialogs cannot
  // change it.
  RandomStream draw(SeedOf(NewGuid()));
  const int ratio = draw.Range(WholePercent(fund.Param1), WholePercent(fund.Param2));
  Camp().AddUsingProp(kSeedFund, PropHelpers::WholeParam(fund.Param0), false, {.Coin = _val, .Ratio = ratio});
  Canvas().CloseModal();
}

void Prop15UsingModal::OnCreate() { AddCloseListener("Content/OkBtn", kDialogOkSound); }

void Prop15UsingModal::Show() {
  const cfg::Prop& fund = PropHelpers::Row(kSeedFund);
  SetLabel("Content/Panel1/Val", Use().ParamVal.Coin);
  // Shows the table's limits; the ratio already drawn is not revealed until the end dialog.
  SetLabel("Content/Panel2/Val", {kReturnRange,
                                  {"", MyUtil::ToPercentShow(PropHelpers::FractionParam(fund.Param1)),
                                   MyUtil::ToPercentShow(PropHelpers::FractionParam(fund.Param2))}});
  SetLabel("Content/Panel3/Val", {kDaysLeft, {Use().RemainDay}});
}

void Prop15UseEndModal::OnCreate() {
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &Prop15UseEndModal::Collect);
  AddCloseListener("Content/CancelBtn");
}

void Prop15UseEndModal::Show() {
  SetLabelArgs("Content/Title", {Use().ParamVal.CoinGet()});
  SetLabel("Content/Panel1/Val", Use().ParamVal.Coin);
  // Converts whole percent back to a fraction for display, so 25 is passed on as 0.25.
  SetLabel("Content/Panel2/Val", MyUtil::ToPercentShow(static_cast<float>(Use().ParamVal.Ratio) / 100.0f));
}

void Prop15UseEndModal::Collect() {
  // Worked out before Remove(), because the use holds the stake and the amount is still needed for
  // the warehouse and the tip.
  const int yield = Use().ParamVal.CoinGet();
  Canvas().CloseModal();
  Camp().Warehouse().AddItem(InventoryItem::GetNewSuppliesItem("1"), yield);
  Remove();
  Canvas().ShowTip2({kCollected, {yield}});
}

}  // namespace velkaro
