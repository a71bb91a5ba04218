/*
 * Registers the debug dialogs, the role detail view and the small test behaviours.
 */
#include "debug/change_config_modal.h"
#include "debug/gm_tool_modal.h"
#include "debug/role_detail_view.h"
#include "debug/test_behaviours.h"
#include "engine/scene/template.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterDebugToolBehaviours() {
  RegisterBehaviours<GMToolModal, ChangeConfigModal>();
  // CameraShake is listed here, not with the combat visuals.
  RegisterBehaviours<TestEffects, CameraShake, SkeletonTest, SkeletonEventTest, RoleDetailView>();
}

}  // namespace velkaro
