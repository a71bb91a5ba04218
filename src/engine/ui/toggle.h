#pragma once

#include <vector>

#include "engine/ui/button.h"

namespace velkaro {

class ToggleGroup;

// On or off. It belongs to the nearest `ToggleGroup` above it. Of the objects in it, those with `when="on"`
// or `when="off"` are shown accordingly.
//
// Attributes: on.
class Toggle : public Control {
 public:
  bool IsOn() const { return _on; }
  // Raises `OnChanged` if it changes anything: first for the group's toggle that goes off, then for this one.
  void SetOn(bool on);
  void SetOnSilently(bool on);
  Ref<ToggleGroup> Group() const;

  // On a tap, before the object's other listeners hear of the click.
  Signal<bool> OnChanged;

 private:
  friend class ToggleGroup;

  void Configure(const Attributes& attributes) override;
  void OnCreate() override;
  void OnPointerClick(const PointerEvent& event) override;
  void Change(bool on, bool notify);
  void Show(bool on, bool notify);

  bool _on = false;
};

// Keeps at most one of the toggles below it on. Unless it allows none, the one that is on cannot be switched
// off, and when it starts or is enabled with none on, it turns the first on.
//
// Attributes: allow-none.
class ToggleGroup : public Behaviour {
 public:
  // In the order of the objects, without doomed ones.
  std::vector<Ref<Toggle>> Toggles() const;
  // The one that is on and not hidden.
  Ref<Toggle> ActiveToggle() const;
  void SetAllOff();
  bool AllowsNone() const { return _allowsNone; }
  void SetAllowsNone(bool allows) { _allowsNone = allows; }
  // For after the toggles have been replaced.
  void EnsureOneIsOn();

 private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnStart() override;

  bool _allowsNone = false;
  bool _hasStarted = false;
};

// Marks a piece of a toggle as shown only when that is on, or only when it is off.
//
// Attributes: when (on, off).
class ToggleLook : public Behaviour {
 public:
  bool ShowsWhenOn() const { return _whenOn; }

 private:
  void Configure(const Attributes& attributes) override;

  bool _whenOn = true;
};

}  // namespace velkaro
