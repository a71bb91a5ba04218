/*
 * Registers the dialogs and views for looking at, choosing and upgrading buildings.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/buildings/build_attr_view.h"
#include "ui/buildings/build_choose_modal.h"
#include "ui/buildings/build_det_modal.h"
#include "ui/buildings/build_electric_use_modal.h"
#include "ui/buildings/build_list_modal.h"
#include "ui/buildings/build_upgrade_modal.h"

namespace velkaro {

void RegisterBuildDialogBehaviours() {
  RegisterBehaviours<BuildDetModal, BuildAttrView, BuildElectricUseModal, BuildListModal, BuildChooseModal>();
  // BuildTileView, BuildLevelUpingView and BuildRepairView have no header named after them here,
  // so search for them by class name.
  RegisterBehaviours<BuildTileView, BuildUpgradeModal, BuildLevelUpingView, BuildRepairView>();
}

}  // namespace velkaro
