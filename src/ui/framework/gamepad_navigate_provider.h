#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace velkaro {

class Object;

// Something outside the windows that the gamepad and the keyboard can step to, such as the night's chests.
class IGamepadNavigateProvider {
 public:
  // The objects that carry the tap listeners.
  virtual std::vector<Ref<Object>> ClickableTransforms() const = 0;

 protected:
  ~IGamepadNavigateProvider() = default;
};

}  // namespace velkaro
