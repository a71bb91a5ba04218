#pragma once

#include <string_view>

#include "config/global.h"

namespace velkaro {

class Object;

// Shows a hint that has not been seen yet. After that long it goes away, and counts as seen.
void OfferHintFor(FloatKey duration, Object& hint, std::string_view flag);

}  // namespace velkaro
