#include "debug/change_config_modal.h"
#include "debug/gm_tool_modal.h"
#include "engine/scene/template.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterDebugToolBehaviours() { RegisterBehaviours<GMToolModal, ChangeConfigModal>(); }

}  // namespace velkaro
