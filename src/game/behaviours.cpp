#include "game/behaviours.h"

namespace velkaro {

void RegisterGameBehaviours() {
  // In any order.
  RegisterShellBehaviours();
}

}  // namespace velkaro
