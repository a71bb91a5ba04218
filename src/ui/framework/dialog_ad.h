#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// An offer that costs a rewarded video or one skip-ad ticket. It closes itself before it runs an action.
//
//   DialogAd::Show().Set(kOffer, {this, &FailModal::Retry}).SetAdId(SlotIdFailAgain).HideTip();
class DialogAd : public BaseUi {
 public:
  static DialogAd& Show();

  DialogAd& Set(const UiText& content, Action okAction);
  DialogAd& SetAdId(AdSlot slot);
  // Leaves out the line that explains the two ways to pay.
  DialogAd& HideTip();
  DialogAd& SetOkText(const UiText& text);
  DialogAd& SetCancelText(const UiText& text);
  DialogAd& SetCancelAction(Action cancelAction);

 private:
  void OnCreate() override;
  void SpendTicket();
  void Watch();
  void Accept();
  void Cancel();

  Action _okAction;
  Action _cancelAction;
  AdSlot _adId = SlotIdDefault;
};

}  // namespace velkaro
