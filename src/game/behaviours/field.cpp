/*
 * Registers what makes up the field itself: the stage, ground and navigation, the buildings, the
 * piles, the chests and the fight data.
 */
#include "buildings/build_click.h"
#include "buildings/build_controller.h"
#include "buildings/build_destroy_anim.h"
#include "buildings/builds.h"
#include "buildings/house_defense_fence.h"
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "game/scenes/game_stage.h"
#include "night/chests/chest.h"
#include "night/field/blood_auto_release.h"
#include "night/field/fight_data.h"
#include "night/field/ground.h"
#include "night/field/nav_surface.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "night/piles/pile_clicks.h"
#include "ui/framework/blink_warning_view.h"
#include "ui/widgets/occ_trigger_anim.h"

namespace velkaro {

// The area is drawn up by where the behaviours live in play, not by folder, so it draws on
// `buildings/`, `game/`, `night/` and `ui/` alike.
void RegisterFieldBehaviours() {
  RegisterBehaviours<GameStage, Ground, NavSurface, NavObstacle>();
  RegisterBehaviours<Builds, BuildController, BuildClick, BuildDestroyAnim, HouseDefenseFence>();
  // The pile behaviours are here, while the dialogs for the same features are registered in
  // `outings.cpp`.
  RegisterBehaviours<LaJis, LaJiMono, LaJiMonoClick, KongTouMonoClick>();
  RegisterBehaviours<FightData, AttrTip, BloodAutoRelease, Chest>();
  RegisterBehaviours<BlinkWarningView, OccTriggerAnim>();
}

}  // namespace velkaro
