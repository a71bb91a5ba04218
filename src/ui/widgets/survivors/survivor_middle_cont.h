#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

class SurvivorInst;

// The survivor who is being armed: the kit's `<SurvivorPhoto>`.
class SurvivorMiddleCont : public Behaviour {
 public:
  // With null, a blank covers whoever was shown.
  void Set(const SurvivorInst* survivor);
};

}  // namespace velkaro
