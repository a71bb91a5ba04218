#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// A splash picture that fades in while it grows a little, and is gone after three seconds.
class Logo : public Behaviour {
 private:
  void OnStart() override;
};

}  // namespace velkaro
