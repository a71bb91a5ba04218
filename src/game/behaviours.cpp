#include "game/behaviours.h"

namespace velkaro {

void RegisterGameBehaviours() {
  // In any order.
  RegisterShellBehaviours();
  RegisterFrameworkBehaviours();
  RegisterCombatBehaviours();
  RegisterSurvivorBehaviours();
}

}  // namespace velkaro
