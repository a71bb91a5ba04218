#include "game/behaviours.h"

namespace velkaro {

void RegisterGameBehaviours() {
  // In any order.
  RegisterFieldBehaviours();
  RegisterShellBehaviours();
  RegisterFrameworkBehaviours();
  RegisterCombatBehaviours();
  RegisterSurvivorBehaviours();
}

}  // namespace velkaro
