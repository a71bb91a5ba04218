#include "engine/scene/template.h"
#include "entry/setup/start_building_modals.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterStartSetupBehaviours() {
  RegisterBehaviours<FaZheConfigBuildModal, FaZheConfigBuildDetailModal, FaZheChooseBuildPosModal>();
}

}  // namespace velkaro
