/*
 * Shows a control's state on its object's widget, which `OnAttach` makes sure exists, and raises
 * clicks only while the control is interactable.
 */
#include "engine/ui/button.h"

#include "engine/scene/attributes.h"
#include "engine/ui/widget.h"

namespace velkaro {

void Control::SetInteractable(bool interactable) {
  _interactable = interactable;
  Self().AsWidget()->SetGreyed(!interactable);
}

void Control::Configure(const Attributes& attributes) { attributes.Read("interactable", _interactable); }

void Control::OnAttach() {
  Self().GetOrAdd<Widget>();
  // `Configure` only stores the flag, because a template configures a behaviour before attaching
  // it.
  if (!_interactable) SetInteractable(false);
}

void Button::OnDisable() { Self().AsWidget()->SetPressedIn(false); }
void Button::OnPointerDown(const PointerEvent&) { Self().AsWidget()->SetPressedIn(IsInteractable()); }
void Button::OnPointerUp(const PointerEvent&) { Self().AsWidget()->SetPressedIn(false); }

void Button::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) OnClick.Raise();
}

}  // namespace velkaro
