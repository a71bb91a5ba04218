/*
 * Switches toggles and keeps those of a group exclusive. A tap or a setter goes to `Change`, which
 * applies the group's rules; `Show` then stores the state, shows the fitting looks and raises the
 * signal, without asking the group. A group holds no list but searches the objects below it each
 * time.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/attributes.h"

namespace velkaro {

void Toggle::SetOn(bool on) { Change(on, true); }
void Toggle::SetOnSilently(bool on) { Change(on, false); }

Ref<ToggleGroup> Toggle::Group() const { return Self().TryGetInParents<ToggleGroup>(); }

void Toggle::Configure(const Attributes& attributes) {
  Control::Configure(attributes);
  attributes.Read("on", _on);
}

void Toggle::OnCreate() { Show(_on, false); }

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetOn(!_on);
}

void Toggle::Change(bool on, bool notify) {
  if (on == _on) return;
  const Ref<ToggleGroup> group = Group();
  // Only a running toggle is held on; a hidden or doomed one may go off.
  if (group && !on && !group->AllowsNone() && IsRunning() && !IsDoomed()) return;
  // Set before the others go off, so that their listeners already see this one on.
  _on = on;
  if (group && on) {
    for (const Ref<Toggle>& other : group->Toggles()) {
      // Uses `Show`, as `Change` would refuse to switch off the one that is on.
      if (other && other != this && other->_on) other->Show(false, notify);
    }
  }
  // A listener called in the loop may have switched this one off again; its state then stands.
  if (_on == on) Show(on, notify);
}

void Toggle::Show(bool on, bool notify) {
  _on = on;
  for (const Ref<ToggleLook>& look : Self().AllInChildren<ToggleLook>()) {
    // Skips the looks of a toggle nested in this one.
    if (look->Self().TryGetInParents<Toggle>() == this) look->Self().SetActive(look->ShowsWhenOn() == on);
  }
  if (notify) OnChanged.Raise(on);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = Self().AllInChildren<Toggle>();
  // Toggles in a nested group answer to that group and are left out.
  std::erase_if(toggles,
                [this](const Ref<Toggle>& toggle) { return toggle->IsDoomed() || toggle->Group() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  for (const Ref<Toggle>& toggle : Toggles()) {
    // In a group that is not running none of its toggles need be, so there being on is enough.
    if (toggle->IsOn() && (toggle->IsRunning() || !IsRunning())) return toggle;
  }
  return nullptr;
}

void ToggleGroup::SetAllOff() {
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle && toggle->IsOn()) toggle->Show(false, true);
  }
}

void ToggleGroup::EnsureOneIsOn() {
  if (_allowsNone || ActiveToggle()) return;
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle->IsRunning()) return toggle->SetOn(true);
  }
}

void ToggleGroup::Configure(const Attributes& attributes) { attributes.Read("allow-none", _allowsNone); }

// The first time it waits for the start, by when the screen has connected its listeners.
void ToggleGroup::OnEnable() {
  if (_hasStarted) EnsureOneIsOn();
}

void ToggleGroup::OnStart() {
  _hasStarted = true;
  EnsureOneIsOn();
}

void ToggleLook::Configure(const Attributes& attributes) {
  attributes.Read("when", _whenOn, {{"on", true}, {"off", false}});
}

}  // namespace velkaro
