/*
 * Raises OnContinuePressed every 0.1 seconds once a press has lasted 0.5, so a shorter tap raises
 * nothing.
 */
#include "ui/framework/ui_continue_press_listener.h"

namespace velkaro {
namespace {

constexpr float kHoldSeconds = 0.5f;
constexpr float kRepeatSeconds = 0.1f;

}  // namespace

void UIContinuePressListener::OnPointerDown(const PointerEvent&) {
  // Keeps a second press without a release from running two repeats at once.
  StopAllRoutines();
  StartRoutine(Repeat());
}

Routine UIContinuePressListener::Repeat() {
  co_await Seconds(kHoldSeconds);
  while (true) {
    OnContinuePressed.Raise();
    co_await Seconds(kRepeatSeconds);
  }
}

}  // namespace velkaro
