/*
 * Registers the survivor manager, a walker group and the talk panel for templates.
 */
#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "night/survivors/survivor_manager.h"
#include "night/walkers/feng_sha_group.h"
#include "night/walkers/talk_panel.h"

namespace velkaro {

void RegisterSurvivorBehaviours() { RegisterBehaviours<FengShaGroup, SurvivorManager, TalkPanel>(); }

}  // namespace velkaro
