#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// Takes a unit's movement or attack away, if it has one. It is removed only at the end of the frame, and must
// not get in its successor's way until then.
inline void Retire(Behaviour* behaviour) {
  if (!behaviour) return;
  behaviour->SetEnabled(false);
  behaviour->Remove();
}

}  // namespace velkaro
