#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace velkaro {

// A health bar on a screen: `<Bar behaviour="Health"/>`. Its part "Value" is drawn at full health.
class Health : public Behaviour {
 public:
  // More than the maximum draws a longer bar; no maximum draws an empty one.
  void SetHealth(int health, int max);

 private:
  std::optional<Vec2> _originSize;
};

}  // namespace velkaro
