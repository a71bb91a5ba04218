/*
 * Shows a survivor's running treatment or suppression and lets the player end it early after a
 * question. Both dialogs work on the survivor handed to Set, so Set has to run before the stop
 * button can be used. Stopping a treatment resets the work state and the days, while stopping a
 * suppression clears only the days and pays coins back.
 */
#include "ui/features/infection/gan_ran_in_modals.h"

#include "app/audio_manager.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "rules/my_util.h"
#include "ui/features/infection/gan_ran_show.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kStopTreatmentQuestion{"2448"};
constexpr TextId kStopOk{"2449"};
constexpr TextId kTreatmentStopped{"2450"};
constexpr TextId kStopSuppressionQuestion{"2457"};
constexpr TextId kSuppressionStopped{"2458"};
constexpr TextId kCancel{"67"};

DialogParams StopSounds() {
  DialogParams params;
  params.OkAudioId = GanRanShow::kStopSound;
  params.CancelAudioId = GanRanShow::kCloseSound;
  return params;
}

}  // namespace

void GanRanZhiLiaoInModal::OnCreate() {
  AddCloseListener("Content/Close", GanRanShow::kCloseSound);
  AddEventListener("Content/StopBtn")
      .PlaySound(GanRanShow::kOpenSound)
      .OnClick(this, &GanRanZhiLiaoInModal::AskToStop);
}

void GanRanZhiLiaoInModal::Set(SurvivorPtr survivorInst) {
  _survivor = std::move(survivorInst);
  SetLabelArgs("Content/Title", {_survivor->NickNameLocalization()});
  SetLabel("Content/Name", _survivor->NickNameLocalization());
  SetLabel("Content/GanRanDu/Value1", MyUtil::ToPercentShow(_survivor->ganRanDu));
  SetLabelArgs("Content/Day", {_survivor->zhiliaoRemainDay});
  // Value1 is the infection now; this one is what the treatment will leave, in the colour that
  // tells whether it is still deadly.
  GanRanShow::SetInfection(Child("Content/GanRanDu/Value2"), _survivor->ZhiliaoTargetGanRanDu());
}

void GanRanZhiLiaoInModal::AskToStop() {
  Canvas()
      .ShowDialog(kStopTreatmentQuestion, kStopOk, kCancel, {this, &GanRanZhiLiaoInModal::Stop}, StopSounds())
      .SetDestroys();
}

// The days are cleared too: left standing, they would pass for a suppression that was never paid for, whose
// stop pays out.
void GanRanZhiLiaoInModal::Stop() {
  _survivor->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  _survivor->zhiliaoRemainDay = 0;
  Canvas().ShowTip2({kTreatmentStopped, {_survivor->NickNameLocalization()}});
  Canvas().Close(Self());
  // Announced last, so that whoever listens finds the work state and the days already reset.
  Game().NotifySurvivorChange();
}

void GanRanYiZhiInModal::OnCreate() {
  AddCloseListener("Content/Close", GanRanShow::kCloseSound);
  AddEventListener("Content/StopBtn")
      .PlaySound(GanRanShow::kOpenSound)
      .OnClick(this, &GanRanYiZhiInModal::AskToStop);
}

void GanRanYiZhiInModal::Set(SurvivorPtr survivorInst) {
  _survivor = std::move(survivorInst);
  SetLabelArgs("Content/Title", {_survivor->NickNameLocalization()});
  SetLabel("Content/Name", _survivor->NickNameLocalization());
  SetLabelArgs("Content/Day", {_survivor->zhiliaoRemainDay});
}

void GanRanYiZhiInModal::AskToStop() {
  const int days = _survivor->zhiliaoRemainDay;
  // Worked out once, when the question opens, and captured by the callback, so the coins paid are
  // the very number that the question named.
  const int refund = SurvivorInst::YiZhiCostJinBi(days);
  Canvas().ShowDialog({kStopSuppressionQuestion, {days, refund}}, kStopOk, kCancel,
                      {this, [this, refund] { Stop(refund); }}, StopSounds());
}

void GanRanYiZhiInModal::Stop(int refund) {
  // The work state stays as it is, because the order for a suppression never changed it; days
  // above zero are all that marks one as running.
  _survivor->zhiliaoRemainDay = 0;
  Canvas().ShowTip2({kSuppressionStopped, {_survivor->NickNameLocalization(), refund}});
  Camp().Coins().ModifyCoins(refund);
  Canvas().Close(Self());
}

}  // namespace velkaro
