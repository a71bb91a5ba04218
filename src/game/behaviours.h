/*
 * Declares one function for the whole game and one for each area behind it. RegisterGameBehaviours
 * calls each of the others once, and callers of it need none of the areas' own headers.
 */
#pragma once

// Lets templates name the game's behaviours. Each area lists its own in `game/behaviours/`.
namespace velkaro {

void RegisterGameBehaviours();

// The functions from here on are the steps of RegisterGameBehaviours, so they need no separate
// call.
void RegisterFieldBehaviours();
void RegisterEntryBehaviours();
void RegisterShellBehaviours();
void RegisterDayBehaviours();
void RegisterCommonWidgetBehaviours();
void RegisterFrameworkBehaviours();
void RegisterCampWidgetBehaviours();
void RegisterNightScreenBehaviours();
void RegisterCombatBehaviours();
void RegisterSurvivorBehaviours();
void RegisterResultBehaviours();
void RegisterSurvivorSheetBehaviours();
void RegisterMenuBehaviours();
void RegisterBuildDialogBehaviours();
void RegisterRemakeBehaviours();
void RegisterBuildingStaffBehaviours();
void RegisterWarehouseBehaviours();
void RegisterGateBehaviours();
void RegisterTradeAndPropBehaviours();
void RegisterOutingBehaviours();
void RegisterStartSetupBehaviours();
void RegisterDebugToolBehaviours();

}  // namespace velkaro
