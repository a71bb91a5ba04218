#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace velkaro {

class Object;

// How an attribute names another part of its screen: the path is tried from the object itself, and then from
// each object above it. Both give nothing for the empty path; the second throws for one that leads nowhere.
Ref<Object> FindNearby(const Object& from, std::string_view path);
Ref<Object> RequireNearby(const Object& from, std::string_view path);
// For an optional part: the empty path shows nothing.
void SetNearbyShown(const Object& from, std::string_view path, bool shown);

}  // namespace velkaro
