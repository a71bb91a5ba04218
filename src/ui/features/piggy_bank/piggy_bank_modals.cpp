/*
 * Runs a piggy-bank stake from choice to payout. The first dialog keeps the stake on multiples of
 * the step, takes the prop and the coins, draws the share and stores both numbers with the new
 * use. The other two read that stored use: one shows it while it is locked, the other works out
 * the payout, credits it and removes the use. The days and the limits of the share come from the
 * prop's row as text.
 */
#include "ui/features/piggy_bank/piggy_bank_modals.h"

#include <cmath>

#include "app/audio_manager.h"
#include "app/translation.h"
#include "camp/camp_manager.h"
#include "camp/items/item_slot.h"
#include "camp/state/prop_use_inst.h"
#include "config/item_rows.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/ui/text_field.h"
#include "rules/ids.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/ui_continue_press_listener.h"

namespace velkaro {
namespace {

constexpr AudioId kRaiseSound{"72"};
constexpr AudioId kLowerSound{"73"};
constexpr AudioId kPayOutSound{"314"};

constexpr TextId kAtMost{"1356"};
constexpr TextId kAtLeast{"1355"};
constexpr TextId kStaked{"1358"};
constexpr TextId kPiggyBankName{"980"};
constexpr TextId kShareRange{"1361"};
constexpr TextId kNightsLeft{"1362"};

const cfg::Prop& Row() { return Tables().TbProp[kPiggyBank.Key()]; }

// The share is drawn apart from the run's streams, from a seed that nobody can foresee.
int DrawRatio(int low, int high) {
  // Hashes the characters of a new GUID into the seed with FNV-1a, xor first and then multiply;
  // the unsigned product is meant to wrap around. The cast keeps a negative char from spreading
  // its sign over the upper bits.
  uint64_t seed = 14695981039346656037ULL;
  for (const char c : NewGuid()) seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return RandomStream(seed).Range(low, high);
}

// Turns a fraction from the row into whole percent, dropping what is left over: "0.25" gives 25.
int Percent(const std::string& fraction) { return static_cast<int>(ParseFloat(fraction) * 100); }

std::string PercentShow(const std::string& fraction) { return FormatFloat(ParseFloat(fraction) * 100) + "%"; }

}  // namespace

void PiggyBankUseConfirmModal::OnCreate() {
  // Taken once on opening; every later limit on the stake is measured against this number.
  _totalVal = Camp().Coins().GetCurrentCoins();
  SetLabelArgs("Content/CostBg/Cost", {_totalVal});
  SetLabelArgs("Content/Title", {Translate(kPiggyBankName)});
  ShowStake();
  AddCloseListener("Content/CancelBtn", kDialogOkSound);
  AddEventListener("Content/OkBtn").OnClick(this, &PiggyBankUseConfirmModal::Confirm);
  AddEventListener("Content/JiaButton").OnClick(this, &PiggyBankUseConfirmModal::Raise);
  AddEventListener("Content/JianButton").OnClick(this, &PiggyBankUseConfirmModal::Lower);
  Child("Content/JiaButton")
      .GetOrAdd<UIContinuePressListener>()
      .OnContinuePressed.Connect(this, &PiggyBankUseConfirmModal::RaiseHeld);
  Child("Content/JianButton")
      .GetOrAdd<UIContinuePressListener>()
      .OnContinuePressed.Connect(this, &PiggyBankUseConfirmModal::LowerHeld);
  Get<TextField>("Content/Cost").OnEndEdit.Connect(this, &PiggyBankUseConfirmModal::Type);
}

void PiggyBankUseConfirmModal::Set(std::shared_ptr<ItemSlot> itemSlot) { _itemSlot = std::move(itemSlot); }

void PiggyBankUseConfirmModal::ShowStake() { Get<TextField>("Content/Cost").SetText(std::to_string(_val)); }

void PiggyBankUseConfirmModal::Raise() {
  // Refuses a step that the coins do not cover: with 250 coins the stake goes from 100 to 200, and
  // the next press only shows the tip.
  if (_totalVal < _val + _step) return Canvas().ShowTip2(kAtMost);
  PlayAudioEffect(kRaiseSound);
  _val += _step;
  ShowStake();
}

void PiggyBankUseConfirmModal::Lower() {
  // One step is the least stake, so at 100 the press is refused.
  if (_val <= _step) return Canvas().ShowTip2(kAtLeast);
  PlayAudioEffect(kLowerSound);
  _val -= _step;
  ShowStake();
}

// Called again and again while the button is held, so at the limit it returns silently. The tip is
// shown by the step that reaches the limit, and thus once instead of on every repeat.
void PiggyBankUseConfirmModal::RaiseHeld() {
  if (_totalVal < _val + _step) return;
  PlayAudioEffect(kRaiseSound);
  _val += _step;
  ShowStake();
  if (_totalVal < _val + _step) Canvas().ShowTip2(kAtMost);
}

// The counterpart of RaiseHeld at the lower end: from 300 it steps to 200 and then 100, where the
// tip appears, and further calls do nothing.
void PiggyBankUseConfirmModal::LowerHeld() {
  if (_val <= _step) return;
  PlayAudioEffect(kLowerSound);
  _val -= _step;
  ShowStake();
  if (_val <= _step) Canvas().ShowTip2(kAtLeast);
}

void PiggyBankUseConfirmModal::Type(const std::string& text) {
  // Rounds down to a whole step, and text that is no number or lies below one step becomes one
  // step: 250 gives 200, "abc" and 40 give 100. Above the coins it falls to the highest step they
  // cover, so 900 with 730 coins gives 700.
  const std::optional<int> typed = TryParseInt(text);
  int value = !typed || *typed < _step ? _step : *typed / _step * _step;
  if (value > _totalVal) value = std::max(_step, _totalVal / _step * _step);
  _val = value;
  ShowStake();
}

void PiggyBankUseConfirmModal::Confirm() {
  const cfg::Prop& row = Row();
  PlayAudioEffect(AudioId{row.UseAudio});
  // Nothing happens, and nothing is said, unless the piggy bank is still there to be taken.
  if (!_itemSlot || !Camp().Warehouse().ReduceItem(_itemSlot, 1)) return;
  Canvas().ShowTip2({kStaked, {row.Param0, _val}});
  const int days = ParseInt(row.Param0);
  Camp().Coins().UseCoins(_val);
  // The share is settled now and stored with the stake, so opening the end dialog later cannot
  // change it.
  const int ratio = DrawRatio(Percent(row.Param1), Percent(row.Param2));
  Camp().AddUsingProp(kPiggyBank, days, false, {.Coin = _val, .Ratio = ratio});
  Canvas().CloseModal();
}

void PiggyBankUsingModal::OnCreate() {
  AddCloseListener("Content/CancelBtn");
  AddCloseListener("Content/OkBtn");
}

void PiggyBankUsingModal::Set(std::shared_ptr<PropUseInst> propUseInst) {
  _propUseInst = std::move(propUseInst);
  const cfg::Prop& row = Row();
  SetLabel("Content/Panel1/Val", _propUseInst->ParamVal.Coin);
  // Shows the range from the row and not the share already drawn, which stays hidden until the end
  // dialog.
  SetLabel("Content/Panel2/Val",
           {kShareRange, {std::string(), PercentShow(row.Param1), PercentShow(row.Param2)}});
  SetLabel("Content/Panel3/Val", {kNightsLeft, {_propUseInst->RemainDay}});
}

void PiggyBankUsingEndModal::OnCreate() {
  AddCloseListener("Content/CancelBtn");
  AddEventListener("Content/OkBtn").OnClick(this, &PiggyBankUsingEndModal::PayOut);
}

void PiggyBankUsingEndModal::Set(std::shared_ptr<PropUseInst> propUseInst) {
  _propUseInst = std::move(propUseInst);
  const PropUseInst::Param& stake = _propUseInst->ParamVal;
  // Multiplied before dividing, since Ratio / 100 in integers would drop any share below 100. A
  // stake of 300 at 25 pays 300 + 75 = 375.
  _getCoin = stake.Coin + stake.Coin * stake.Ratio / 100;
  SetLabelArgs("Content/Title", {_getCoin});
  SetLabel("Content/Panel1/Val", stake.Coin);
  SetLabel("Content/Panel2/Val", UiText(fmt::format("{}%", stake.Ratio)));
}

void PiggyBankUsingEndModal::PayOut() {
  PlayAudioEffect(kPayOutSound);
  Canvas().CloseModal();
  Camp().Coins().ModifyCoins(_getCoin);
  // Ends the stake; a use left in the list could be opened and paid out again.
  Camp().RemovePropUse(*_propUseInst);
}

}  // namespace velkaro
