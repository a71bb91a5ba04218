/*
 * Turns a flat rectangle with convex holes into a Detour mesh. The area is filled with one layer
 * of solid cells, the obstacles are marked unwalkable in it, what is left is shrunk by the
 * clearance, and its outlines are cut into polygons, which Detour packs into a single tile. The
 * world's y becomes z here, and y is a height. Failures go through Require, which throws, and
 * owning pointers free the intermediate Recast results.
 */
#include "engine/nav/nav_baking.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <array>

#include "engine/core/error.h"

namespace velkaro {
namespace {

constexpr float kCellSize = 0.1f;
// In cells. Walkers keep this far from obstacles, and the rest only has to suit a flat field.
constexpr int kClearance = 1;
constexpr int kWalkerHeight = 3;
constexpr int kWalkerClimb = 1;
constexpr float kOutlineError = 0.75f;
constexpr int kCornersPerPolygon = 6;

template <class T>
auto Owned(T* made, void (*free)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(made, free);
}

void Require(bool succeeded) {
  if (!succeeded) throw Error("The walkable ground cannot be built");
}

void CutOut(rcContext& context, const Shape& obstacle, rcCompactHeightfield& field) {
  if (obstacle.IsCircle()) {
    const std::array center{obstacle.center.x, -1.0f, obstacle.center.y};
    return rcMarkCylinderArea(&context, center.data(), obstacle.radius, 2, RC_NULL_AREA, field);
  }
  std::vector<float> corners;
  for (const Vec2 corner : obstacle.corners) corners.insert(corners.end(), {corner.x, 0, corner.y});
  rcMarkConvexPolyArea(&context, corners.data(), static_cast<int>(obstacle.corners.size()), -1, 1,
                       RC_NULL_AREA, field);
}

void Outline(const Rect& area, const std::vector<Shape>& obstacles, rcPolyMesh& polygons) {
  rcContext context(false);
  // The grid begins one cell below 0, so the spans added from cell 0 to 1 have their top, the
  // ground, at height 0. Obstacles are marked from -1 to 1 and so take it in.
  const std::array low{area.min.x, -kCellSize, area.min.y};
  const std::array high{area.max.x, 1.0f, area.max.y};
  int width = 0;
  int depth = 0;
  rcCalcGridSize(low.data(), high.data(), kCellSize, &width, &depth);
  const auto solid = Owned(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *solid, width, depth, low.data(), high.data(), kCellSize, kCellSize));
  for (int z = 0; z < depth; ++z) {
    for (int x = 0; x < width; ++x) Require(rcAddSpan(&context, *solid, x, z, 0, 1, RC_WALKABLE_AREA, 1));
  }

  const auto field = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kWalkerHeight, kWalkerClimb, *solid, *field));
  for (const Shape& obstacle : obstacles) CutOut(context, obstacle, *field);
  // Done after the cutting, so that the clearance of 0.1 is kept from obstacles as well as from
  // the edge of the area.
  Require(rcErodeWalkableArea(&context, kClearance, *field));
  Require(rcBuildRegionsMonotone(&context, *field, 0, 16, 400));

  const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *field, kOutlineError, 0, *contours));
  Require(rcBuildPolyMesh(&context, *contours, kCornersPerPolygon, polygons));
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

std::unique_ptr<dtNavMesh, NavMeshDeleter> BakeNavMesh(const Rect& area,
                                                       const std::vector<Shape>& obstacles) {
  Require(!area.IsEmpty());
  const auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
  Outline(area, obstacles, *polygons);
  // Recast leaves the flags to its user, and Detour's default filter passes only polygons with
  // some flag set. Without this no search would find any ground.
  std::fill_n(polygons->flags, polygons->npolys, 1);

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  // Recast took these in cells, but Detour wants world units: 3 cells become 0.3.
  params.walkableHeight = kWalkerHeight * kCellSize;
  params.walkableRadius = kClearance * kCellSize;
  params.walkableClimb = kWalkerClimb * kCellSize;
  params.cs = kCellSize;
  params.ch = kCellSize;

  unsigned char* data = nullptr;
  int size = 0;
  // Detour refuses a mesh without polygons, so an area that obstacles cover completely ends in the
  // error here at the latest.
  Require(dtCreateNavMeshData(&params, &data, &size));
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
  // The flag hands the data to the mesh, which frees it along with its tile.
  Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  return mesh;
}

}  // namespace velkaro
