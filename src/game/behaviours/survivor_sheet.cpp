/*
 * Registers a survivor's detail sheet and the talent dialogs that go with it.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/widgets/survivors/quzhu_confirm_modal.h"
#include "ui/widgets/survivors/survivor_det_modal.h"
#include "ui/widgets/talent_det_modal.h"
#include "ui/widgets/talent_modal.h"
#include "ui/widgets/talnet_trigger_modal.h"

namespace velkaro {

void RegisterSurvivorSheetBehaviours() {
  // TalnetTriggerModal is spelled this way in its header too.
  RegisterBehaviours<SurvivorDetModal, QuzhuConfirmModal, TalnetTriggerModal>();
  RegisterBehaviours<TalentModal, TalentDetModal>();
}

}  // namespace velkaro
