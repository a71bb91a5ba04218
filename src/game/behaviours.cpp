#include "game/behaviours.h"

namespace velkaro {

void RegisterGameBehaviours() {
  // In any order.
  RegisterFieldBehaviours();
  RegisterShellBehaviours();
  RegisterDayBehaviours();
  RegisterCommonWidgetBehaviours();
  RegisterFrameworkBehaviours();
  RegisterCombatBehaviours();
  RegisterSurvivorBehaviours();
}

}  // namespace velkaro
