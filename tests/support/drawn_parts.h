#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace velkaro {

// Where the ink of the group `id` of the drawing `picture` (such as "Story/Morning") lands when the whole
// drawing is shown over `shown`, a world rectangle with y up. Fails the test if the drawing has no such group
// or it draws nothing.
Rect InkOf(std::string_view picture, const std::string& id, const Rect& shown);
// "x0,y0 x1,y1", for a failure's message.
std::string Corners(const Rect& rect);

}  // namespace velkaro
