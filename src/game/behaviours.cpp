/*
 * Runs the registration of each area in turn, so that a single call covers all the areas declared
 * in `game/behaviours.h`.
 */
#include "game/behaviours.h"

namespace velkaro {

// A new area needs its declaration in the header and a call here; without the call, its types are
// not registered by this pass.
void RegisterGameBehaviours() {
  // In any order.
  RegisterFieldBehaviours();
  RegisterEntryBehaviours();
  RegisterShellBehaviours();
  RegisterDayBehaviours();
  RegisterCommonWidgetBehaviours();
  RegisterFrameworkBehaviours();
  RegisterCampWidgetBehaviours();
  RegisterNightScreenBehaviours();
  RegisterCombatBehaviours();
  RegisterSurvivorBehaviours();
  RegisterResultBehaviours();
  RegisterSurvivorSheetBehaviours();
  RegisterMenuBehaviours();
  RegisterBuildDialogBehaviours();
  RegisterRemakeBehaviours();
  RegisterBuildingStaffBehaviours();
  RegisterWarehouseBehaviours();
  RegisterGateBehaviours();
  RegisterTradeAndPropBehaviours();
  RegisterOutingBehaviours();
  RegisterStartSetupBehaviours();
  RegisterDebugToolBehaviours();
}

}  // namespace velkaro
