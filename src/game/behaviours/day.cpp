#include "engine/scene/template.h"
#include "game/behaviours.h"
#include "ui/day/change_panel.h"
#include "ui/widgets/hints.h"

namespace velkaro {

void RegisterDayBehaviours() { RegisterBehaviours<ChangePanel, ChangeLight, Beckon>(); }

}  // namespace velkaro
