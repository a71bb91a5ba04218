#pragma once

#include <memory>
#include <vector>

#include "engine/physics/shape.h"

class dtNavMesh;

namespace velkaro {

struct NavMeshDeleter {
  void operator()(dtNavMesh* mesh) const;
};

// The mesh lies in Detour's x and z. Throws if nothing can be walked on.
std::unique_ptr<dtNavMesh, NavMeshDeleter> BakeNavMesh(const Rect& area, const std::vector<Shape>& obstacles);

}  // namespace velkaro
