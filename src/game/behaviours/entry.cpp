#include "engine/scene/template.h"
#include "entry/lan_modal.h"
#include "entry/resolution_modal.h"
#include "entry/setup_modal.h"
#include "entry/setup_tip_modal.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterEntryBehaviours() { RegisterBehaviours<SetupModal, ResolutionModal, LanModal, SetupTipModal>(); }

}  // namespace velkaro
