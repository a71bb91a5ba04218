#include "engine/scene/template.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterDebugToolBehaviours() {}

}  // namespace velkaro
