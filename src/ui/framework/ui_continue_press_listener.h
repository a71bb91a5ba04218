#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace velkaro {

// Repeats an action while its control is held, such as the plus of an amount.
class UIContinuePressListener : public Behaviour, public PressListener {
 public:
  Signal<> OnContinuePressed;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { StopAllRoutines(); }
  Routine Repeat();
};

}  // namespace velkaro
