/*
 * Registers the starting-building dialogs and the screens from `entry/legacy`.
 */
#include "engine/scene/template.h"
#include "entry/legacy/sel_ad_modal.h"
#include "entry/legacy/sel_roe_confirm_modal.h"
#include "entry/legacy/sel_roe_det_modal.h"
#include "entry/legacy/sel_role_panel.h"
#include "entry/legacy/yi_chan_choose_occ_modal.h"
#include "entry/setup/start_building_modals.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterStartSetupBehaviours() {
  // These complete the start choices whose other pairs are in `menus.cpp`.
  RegisterBehaviours<FaZheConfigBuildModal, FaZheConfigBuildDetailModal, FaZheChooseBuildPosModal>();
  RegisterBehaviours<SelRolePanel, SelRoeConfirmModal, YiChanChooseOccModal, SelRoeDetModal, SelAdModal>();
}

}  // namespace velkaro
