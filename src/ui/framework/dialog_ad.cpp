/*
 * Offers something for a watched video or for a ticket from the saved stats. Both ways to pay end
 * in Accept, which closes the modal and runs the OK action: SpendTicket calls it once the ticket
 * is paid, and Watch passes it to ShowAd as a callback. Cancel closes the modal too, then runs the
 * other action.
 */
#include "ui/framework/dialog_ad.h"

#include "camp/lifetime/stat_data.h"
#include "engine/ui/widget.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kNoTicket{"2777"};

}  // namespace

DialogAd& DialogAd::Show() { return Canvas().ShowModal<DialogAd>("Prefabs/Common/DialogAd"); }

DialogAd& DialogAd::Set(const UiText& content, Action okAction) {
  SetLabel("Content/Text", content);
  _okAction = std::move(okAction);
  return *this;
}

DialogAd& DialogAd::SetAdId(AdSlot slot) {
  _adId = slot;
  return *this;
}

DialogAd& DialogAd::HideTip() {
  SetShown("Content/Text2", false);
  return *this;
}

DialogAd& DialogAd::SetOkText(const UiText& text) {
  SetLabel("Content/OkBtn", text);
  return *this;
}

DialogAd& DialogAd::SetCancelText(const UiText& text) {
  SetLabel("Content/CancelBtn", text);
  return *this;
}

DialogAd& DialogAd::SetCancelAction(Action cancelAction) {
  _cancelAction = std::move(cancelAction);
  return *this;
}

void DialogAd::OnCreate() {
  AddEventListener("Content/SkipAd/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &DialogAd::SpendTicket);
  AddEventListener("Content/OkBtn").PlaySound(kDialogOkSound).OnClick(this, &DialogAd::Watch);
  AddEventListener("Content/CancelBtn").PlaySound(kDialogCancelSound).OnClick(this, &DialogAd::Cancel);
  // The label and the grey state show the count as it is on creation, while SpendTicket reads it
  // afresh on each press.
  SetLabelArgs("Content/SkipAd/Text", {Stats().SkipAdCount});
  // Without a ticket it looks spent, and still says why when it is pressed.
  Get<Widget>("Content/SkipAd/OkBtn").SetGreyed(Stats().SkipAdCount <= 0);
}

void DialogAd::SpendTicket() {
  // Keeps the count from falling below zero: with 1 ticket a press leaves 0, and with 0 it ends at
  // the tip.
  if (Stats().SkipAdCount <= 0) {
    Canvas().ShowTip2(kNoTicket);
    return;
  }
  --Stats().SkipAdCount;
  Stats().Save();
  Accept();
}

// The slot is read on the click, so SetAdId can still be chained after Show.
void DialogAd::Watch() { ShowAd({this, &DialogAd::Accept}, _adId); }

void DialogAd::Accept() {
  Canvas().CloseModal();
  _okAction();
}

void DialogAd::Cancel() {
  Canvas().CloseModal();
  _cancelAction();
}

}  // namespace velkaro
