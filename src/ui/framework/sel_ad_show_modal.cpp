/*
 * Opens a modal, starts a video the frame after it is enabled, and reports whether it was
 * rewarded. The video's result and the player's giving up both end in `OnVideoEnd`. The cancel
 * button ends nothing by itself: it brings up a question, whose buttons go back to waiting or give
 * up.
 */
#include "ui/framework/sel_ad_show_modal.h"

#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kCancelSound{"2000003"};
constexpr AudioId kWaitSound{"2000004"};
constexpr AudioId kGiveUpSound{"2000005"};

}  // namespace

void SelAdShowModal::Show(OnEnd onEnd) {
  Canvas().ShowModal<SelAdShowModal>("SelAdShowModal").SetOnEnd(std::move(onEnd));
}

void SelAdShowModal::OnVideoEnd(bool rewarded) {
  // Moved to a local first, so that the call below does not depend on the modal once it is closed.
  const OnEnd onEnd = std::exchange(_onEnd, {});
  Canvas().CloseModal();
  onEnd(rewarded);
}

Routine SelAdShowModal::DelaySuccess() {
  co_await NextFrame();
  OnVideoEnd(true);
}

void SelAdShowModal::OnCreate() {
  const auto giveUp = [this] { OnVideoEnd(false); };
  AddEventListener("Content/CancelButton").PlaySound(kCancelSound).OnClick(this, [this] {
    AskToGiveUp(true);
  });
  AddEventListener("Content/CloseTip/WaitButton").PlaySound(kWaitSound).OnClick(this, [this] {
    AskToGiveUp(false);
  });
  AddEventListener("Content/CloseTip/KillButton").PlaySound(kGiveUpSound).OnClick(this, giveUp);
  AddEventListener("Content").OnClick(this, giveUp);
}

void SelAdShowModal::OnEnable() {
  // Puts away a question that was left open when the modal was last used.
  AskToGiveUp(false);
  StartRoutine(loadVideo());
}

Routine SelAdShowModal::loadVideo() {
  // A refusal can come at once, and the opener has yet to say whom to tell.
  co_await NextFrame();
  AdManager::Show({_opening, [this](bool rewarded) { OnVideoEnd(rewarded); }});
}

void SelAdShowModal::AskToGiveUp(bool asking) {
  SetShown("Content/CloseTip", asking);
  SetShown("Content/CancelButton", !asking);
}

}  // namespace velkaro
