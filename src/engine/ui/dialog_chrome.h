#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// A dialog's header or close button. While a screen above its own on the canvas holds another such part, it
// is out of sight, so that the headers and close buttons of a stack of dialogs do not show around the edges
// of the top one.
class DialogChrome : public Behaviour {
 private:
  void OnFrame() override;

  bool _covered = false;
  float _opacity = 1;
};

}  // namespace velkaro
