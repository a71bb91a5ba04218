/*
 * Registers the dialogs for building staff, projects and farm yields, together with two behaviours
 * from `buildings/` that belong to buildings themselves.
 */
#include "buildings/pao_ta_anim_control.h"
#include "buildings/yi_liao_shi_fight_mono.h"
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/buildings/projects/build_ext_fun_dialogs.h"
#include "ui/buildings/projects/human_trial_dialogs.h"
#include "ui/buildings/projects/progress_lines.h"
#include "ui/buildings/staff/build_gly_modal.h"
#include "ui/buildings/staff/build_gly_view.h"
#include "ui/buildings/yields/farm_dialogs.h"

namespace velkaro {

// Several headers above hold more than one dialog. Including such a header just makes its types
// visible, so a dialog added to one still has to be named in a call here.
void RegisterBuildingStaffBehaviours() {
  RegisterBehaviours<PaoTaAnimControl, YiLiaoShiFightMono>();
  RegisterBehaviours<BuildGlyView, BuildGlyModal, BuildGlyHelpModal>();
  RegisterBehaviours<BuildExtFunConfirmModal, BuildExtFunProcessModal, BuildKangTiProcessModal>();
  RegisterBehaviours<DianTaiTextUI, YiLiaoShiTextUI, BuildRenTiShiYanModal, BuildRenTiShiYanTipModal>();
  RegisterBehaviours<BuildFarmerConfirmModal, BuildFarmerFinishModal, BuildSuSheTipModal>();
}

}  // namespace velkaro
