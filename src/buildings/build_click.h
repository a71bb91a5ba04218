#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/pointer.h"

namespace velkaro {

// The tappable part of a building, which opens its sheet by day.
class BuildClick : public Behaviour, public PressListener {
 private:
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace velkaro
