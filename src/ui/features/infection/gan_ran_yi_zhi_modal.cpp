/*
 * Takes the order for a suppression: the stepper reports a number of days, OnNumChange keeps it
 * and shows its price, and Confirm charges that price and writes the days to the survivor.
 */
#include "ui/features/infection/gan_ran_yi_zhi_modal.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "ui/features/infection/gan_ran_show.h"
#include "ui/framework/canvas_ui.h"
#include "ui/framework/states/disable_view.h"
#include "ui/widgets/items/add_reduce_num_view.h"

namespace velkaro {
namespace {

constexpr TextId kTooDear{"2452"};
constexpr TextId kStarted{"2453"};
constexpr int kOrderGiven = 1;

}  // namespace

int GanRanYiZhiModal::AffordableDays() {
  const int coins = Camp().Coins().GetCurrentCoins();
  // Tries one more day until its price exceeds the coins: if 4 days can be paid and 5 cannot, the
  // result is 4. It is 0 when not even one day can be paid.
  int days = 0;
  while (days < kMaxDays && SurvivorInst::YiZhiCostJinBi(days + 1) <= coins) ++days;
  return days;
}

void GanRanYiZhiModal::OnCreate() {
  AddCloseListener("Content/CancelBtn", GanRanShow::kCloseSound);
  AddEventListener("Content/OkBtn").OnClick(this, &GanRanYiZhiModal::Confirm);
}

void GanRanYiZhiModal::Set(SurvivorPtr survivorInst) {
  _survivor = std::move(survivorInst);
  SetLabel("Content/Name", _survivor->NickNameLocalization());
  Get<AddReduceNumView>("Content/Num")
      .SetFullTipTextId(kTooDear)
      .Set(1, AffordableDays(), 1, {this, &GanRanYiZhiModal::OnNumChange});
}

void GanRanYiZhiModal::OnNumChange(int days) {
  _num = days;
  Get<DisableView>("Content/OkBtn").Enable(days > 0);
  SetLabelArgs("Content/Cost", {SurvivorInst::YiZhiCostJinBi(days)});
}

void GanRanYiZhiModal::Confirm() {
  if (_num <= 0) return;
  // UseCoins both tests and takes the price, so the days are written only once they are paid for.
  if (!Camp().Coins().UseCoins(SurvivorInst::YiZhiCostJinBi(_num))) {
    Canvas().ShowTip2(kTooDear);
    return;
  }
  PlayAudioEffect(GanRanShow::kOrderSound);
  _survivor->zhiliaoRemainDay = _num;
  Canvas().ShowTip2({kStarted, {_survivor->NickNameLocalization()}});
  Canvas().CloseModal(kOrderGiven);
}

}  // namespace velkaro
