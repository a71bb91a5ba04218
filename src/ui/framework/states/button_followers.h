#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class Button;

// Shows a part while the nearest button at or above it is not interactable.
//
// Attributes: show (a nearby part).
class DisableShow : public Behaviour {
 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override;
  void OnFrame() override;
  void Follow();

  std::string _show;
  Ref<Button> _button;
  bool _interactable = true;
};

// Tints its label while the button that is its parent is not interactable.
//
// Attributes: disable-color.
class DisableTextLabel : public Behaviour {
 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override;
  void OnPhysicsStep() override { Follow(); }
  void Follow();

  Color _disableColor = Color::Rgb(0x7F7F7F);
  Ref<Button> _button;
  Color _oriColor;
  bool _interactable = true;
};

}  // namespace velkaro
