/*
 * Registers the day screen with its items, its panels and the modals that open over it.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/day/change_panel.h"
#include "ui/day/day_build_item.h"
#include "ui/day/day_panel.h"
#include "ui/day/dust_clouds.h"
#include "ui/day/energy_modals.h"
#include "ui/day/exit_modal.h"
#include "ui/day/fight_confirm_modal.h"
#include "ui/day/game_tip_panel.h"
#include "ui/day/prop_use_item.h"
#include "ui/day/survivor_panel.h"
#include "ui/widgets/hints.h"

namespace velkaro {

void RegisterDayBehaviours() {
  // ChangeLight and Beckon have no header of their own name above, so look for them by class.
  RegisterBehaviours<GameTipPanel, ChangePanel, ChangeLight, Beckon>();
  RegisterBehaviours<DayPanel, DayBuildItem, PropUseItem, SurvivorPanel, DustClouds, ExitModal>();
  RegisterBehaviours<FightConfirmModal, EnergyAutoRestModal, EnergyHelpModal>();
}

}  // namespace velkaro
