/*
 * Runs a looping spinner beside a timer; when the timer ends, the modal closes and the stored
 * action runs.
 */
#include "ui/framework/views/progress_modal.h"

#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr float kBusySeconds = 3;
constexpr int kSpinnerFrames = 14;
constexpr float kFrameSeconds = 0.1f;

}  // namespace

ProgressModal& ProgressModal::Show(const UiText& text, Action finishAction) {
  auto& modal = Canvas().ShowModal<ProgressModal>("Prefabs/Game/Common/ProgressModal");
  modal.SetText(text, std::move(finishAction));
  return modal;
}

void ProgressModal::SetText(const UiText& text, Action finishAction) {
  SetLabel("Text", text);
  _finishAction = std::move(finishAction);
}

void ProgressModal::OnEnable() {
  // A spin that was cut short may have left its frame showing.
  for (const Ref<Object>& frame : Child("Progress").Children()) frame->SetActive(false);
  StartRoutine(Spin());
  _finish.Restart(kBusySeconds, {this, &ProgressModal::OnEffect});
}

Routine ProgressModal::Spin() {
  // After 14 comes 14 % 14 + 1, which is 1 again.
  for (int number = 1;; number = number % kSpinnerFrames + 1) {
    Object& frame = Child("Progress/" + std::to_string(number));
    frame.SetActive(true);
    co_await Seconds(kFrameSeconds);
    frame.SetActive(false);
  }
}

void ProgressModal::OnEffect() {
  Canvas().CloseModal();
  // Runs after the closing, so that a modal opened by the action is not the one closed. The member
  // is emptied first, so the action runs once.
  std::exchange(_finishAction, {})();
}

}  // namespace velkaro
