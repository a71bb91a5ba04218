#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace velkaro {

// Hears the taps on something in the world that has a collider.
class SpriteClickListener : public Behaviour, public PressListener {
 public:
  Signal<Object&> OnClick;

 private:
  void OnPointerClick(const PointerEvent&) override { OnClick.Raise(Self()); }
};

}  // namespace velkaro
