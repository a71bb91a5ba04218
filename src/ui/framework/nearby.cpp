/*
 * Looks a path up from an object and then, by recursion, from each ancestor, so the nearest match
 * wins.
 */
#include "ui/framework/nearby.h"

#include "engine/scene/object.h"

namespace velkaro {

Ref<Object> FindNearby(const Object& from, std::string_view path) {
  if (path.empty()) return nullptr;
  if (const Ref<Object> found = from.Find(path)) return found;
  const Ref<Object> parent = from.Parent();
  return parent ? FindNearby(*parent, path) : nullptr;
}

Ref<Object> RequireNearby(const Object& from, std::string_view path) {
  const Ref<Object> found = FindNearby(from, path);
  if (!found && !path.empty()) throw Error("There is no '{}' near '{}'", path, from.Path());
  return found;
}

void SetNearbyShown(const Object& from, std::string_view path, bool shown) {
  // Nothing comes back only for an empty path, since any other that leads nowhere has thrown by
  // now.
  if (const Ref<Object> part = RequireNearby(from, path)) part->SetActive(shown);
}

}  // namespace velkaro
