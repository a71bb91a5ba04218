#pragma once

#include "ui/framework/base_ui.h"

namespace velkaro {

// Plays a rewarded video for an offer that the player has accepted, and lets them give up while it is slow to
// come. It closes itself and then tells its opener, once, whether the reward was earned. Each scene keeps one
// under its canvas.
//
//   SelAdShowModal::Show({this, &TradeModal::OnAdEnd});
class SelAdShowModal : public BaseUi {
 public:
  using OnEnd = Callback<bool>;

  static void Show(OnEnd onEnd);

  void SetOnEnd(OnEnd onEnd) { _onEnd = std::move(onEnd); }
  void OnVideoEnd(bool rewarded);
  // Grants the reward in the next frame, without waiting for the video.
  Routine DelaySuccess();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _opening.RenewLife(); }
  Routine loadVideo();
  void AskToGiveUp(bool asking);

  OnEnd _onEnd;
  // Owns the wait for the result, which must not reach a later opening.
  Tracked _opening;
};

}  // namespace velkaro
