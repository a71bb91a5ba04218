/*
 * Registers the leaderboards, the title's pages and the dialogs that choose what a run starts
 * with.
 */
#include "engine/scene/template.h"
#include "entry/menus/leaderboard_modal.h"
#include "entry/menus/leaderboard_net_modal.h"
#include "entry/menus/li_bao_modal.h"
#include "entry/menus/title_pages.h"
#include "entry/setup/fa_zhe_config_open_modal.h"
#include "entry/setup/fa_zhe_list_modal.h"
#include "entry/setup/fa_zhe_lock_modal.h"
#include "entry/setup/start_choice_modals.h"
#include "entry/setup/start_item_modals.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterMenuBehaviours() {
  RegisterBehaviours<LeaderboardModal, LeaderboardNetModal, LiBaoModal>();
  RegisterBehaviours<AboutPanel, LongNightPanel, XinYuanModal, AgreenmentPanel>();
  RegisterBehaviours<FaZheListModal, FaZheHelpModal, FaZheConfigOpenModal, FaZheLockModal,
                     FaZheUnlockModal>();
  // From here on the types come in pairs, a choosing modal and its `Detail` modal, for
  // occupations, weapons, items and forbidden things. The matching pair for buildings is
  // registered in `start_setup.cpp`, so a change to the pattern touches both places.
  RegisterBehaviours<FaZheConfigOccModal, FaZheConfigOccDetailModal, FaZheConfigWeaponModal,
                     FaZheConfigWeaponDetailModal>();
  RegisterBehaviours<FaZheConfigInventoryModal, FaZheConfigInventoryDetailModal, FaZheConfigForbidModal,
                     FaZheConfigForbidDetailModal>();
}

}  // namespace velkaro
