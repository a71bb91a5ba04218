#pragma once

#include <string>

#include "engine/ui/button.h"

namespace velkaro {

// One line that the player types, shown in its label "Text". Its "Placeholder" shows while it is empty, and
// its "Caret" while it has the keyboard.
//
// Attributes: limit (in characters).
class TextField : public Control {
 public:
  const std::string& Text() const { return _text; }
  // Raises `OnChanged` if it changes anything.
  void SetText(std::string_view text);
  void Focus();
  bool HasFocus() const { return _hasFocus; }

  Signal<const std::string&> OnChanged;
  // On Enter or Escape, on a tap elsewhere, or when it is hidden.
  Signal<const std::string&> OnEndEdit;

 private:
  void Configure(const Attributes& attributes) override;
  void OnCreate() override { Show(); }
  void OnFrame() override;
  void OnDisable() override { Blur(); }
  void OnPointerClick(const PointerEvent& event) override;
  void OnKey(const std::string& key);
  void Blur();
  void Show();

  std::string _text;
  int _limit = 200;
  bool _hasFocus = false;
  // Owns the listeners that last while it has the keyboard.
  Tracked _editing;
};

}  // namespace velkaro
