#pragma once

#include "camp/survivors/survivor_inst.h"
#include "engine/core/color.h"
#include "ui/framework/ui_text.h"

namespace velkaro {

class Object;

// What the infection (GanRan) dialogs share.
namespace GanRanShow {

inline constexpr AudioId kCloseSound{"476"};
inline constexpr AudioId kOpenSound{"468"};
inline constexpr AudioId kOrderSound{"507"};
inline constexpr AudioId kStopSound{"508"};

// Writes an infection as a percentage, red from the point where it kills.
void SetInfection(Object& label, float ganRanDu);
// The dialog for where the survivor stands: the running treatment, the running suppression, or the choice
// between them. The infirmary must stand, and the survivor be free or in treatment; the opener checks that.
void OpenFor(const SurvivorPtr& survivor);

}  // namespace GanRanShow
}  // namespace velkaro
