#include "app/random_bgm_player.h"
#include "engine/scene/template.h"
#include "game/behaviours.h"

namespace velkaro {

void RegisterShellBehaviours() { RegisterBehaviours<RandomBgmPlayer>(); }

}  // namespace velkaro
