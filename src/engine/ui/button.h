#pragma once

#include "engine/core/signal.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

namespace velkaro {

// What buttons, toggles, sliders, drop-downs and text fields share: one that is not interactable looks grey
// and does nothing, though it still stops the pointer.
//
// Attributes: interactable.
class Control : public Behaviour, public PressListener {
 public:
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

 protected:
  void Configure(const Attributes& attributes) override;
  void OnAttach() override;

 private:
  bool _interactable = true;
};

// Looks pressed while it is.
class Button : public Control {
 public:
  Signal<> OnClick;

 protected:
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace velkaro
