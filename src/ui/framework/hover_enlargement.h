#pragma once

#include "engine/core/math.h"

namespace velkaro {

class Object;

// Makes a control swell a little under the pointer, and go back to exactly the size that it had.
class HoverEnlargement {
 public:
  bool IsOn() const { return _isHoverScaled; }
  // Each does nothing if it is so already.
  void Enlarge(Object& object);
  void Recover(Object& object);

 private:
  // Zero until it is known.
  Vec2 _downScaleOriSize{0};
  bool _isHoverScaled = false;
};

}  // namespace velkaro
