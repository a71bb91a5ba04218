#pragma once

#include "engine/core/math.h"

namespace velkaro {

// The two unseen rectangles around the camp's centre that defenders keep to and props work in.
Rect SmallFence();
Rect LargeFence();

}  // namespace velkaro
