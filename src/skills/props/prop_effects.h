#pragma once

#include "config/rows_fwd.h"

namespace velkaro {

// Sets a night prop to work on the field. The jump leads, which work on the night screen, are not among them.
void StartPropEffect(const cfg::Prop& prop);

}  // namespace velkaro
