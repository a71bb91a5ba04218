#include "game/behaviours.h"

namespace velkaro {

void RegisterGameBehaviours() {
  // In any order.
  RegisterFieldBehaviours();
  RegisterShellBehaviours();
  RegisterCommonWidgetBehaviours();
  RegisterFrameworkBehaviours();
  RegisterCombatBehaviours();
  RegisterSurvivorBehaviours();
}

}  // namespace velkaro
