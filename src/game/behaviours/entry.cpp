/*
 * Registers the title screen, the panel that starts a run, and the setup dialogs reached before
 * it.
 */
#include "engine/scene/template.h"
#include "entry/difficult_choose_modal.h"
#include "entry/enter_panel.h"
#include "entry/lan_modal.h"
#include "entry/resolution_modal.h"
#include "entry/sel_role_tip_panel.h"
#include "entry/setup/fa_zhe_config_modal.h"
#include "entry/setup/fa_zhe_list_view.h"
#include "entry/setup_modal.h"
#include "entry/setup_tip_modal.h"
#include "entry/start_game_panel.h"
#include "game/behaviours.h"

namespace velkaro {

// Not all of `entry/` is covered here: the handbook is registered in `gate.cpp`, and the menus and
// start choices have their own areas.
void RegisterEntryBehaviours() {
  RegisterBehaviours<EnterPanel, DifficultChooseModal, SelRoleTipPanel, StartGamePanel>();
  RegisterBehaviours<FaZheConfigModal, FaZheListView, FaZheDetView>();
  RegisterBehaviours<SetupModal, ResolutionModal, LanModal, SetupTipModal>();
}

}  // namespace velkaro
