#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// Types out its label's text, once, a character at a time.
//
// Attributes: delay (seconds for each character).
class VerbatimText : public Behaviour {
 private:
  void Configure(const Attributes& attributes) override;
  void OnStart() override { StartRoutine(Type()); }
  Routine Type();

  float _delay = 0.1f;
};

}  // namespace velkaro
