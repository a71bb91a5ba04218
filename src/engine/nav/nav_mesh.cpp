/*
 * Keeps the baked mesh with a Detour crowd on it, and moves the agents by that crowd. MoveAgents
 * first steers the agents, which passes on their settings and new destinations, then steps the
 * crowd, then copies its positions back to the objects. An agent's _index is its place in the
 * crowd, or -1 without one, and _placed is where the crowd last put it, so a differing position
 * shows that something else has moved it. A rebuild replaces mesh and crowd together and places
 * the agents anew.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourCrowd.h>

#include <algorithm>
#include <array>

#include "engine/core/numbers.h"
#include "engine/core/service.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_baking.h"

namespace velkaro {
namespace {

using Point = std::array<float, 3>;

constexpr float kLargestAgentRadius = 0.6f;
constexpr float kAnywhere = 1000;
constexpr int kLongestPath = 256;
// The crowd's steering goes wrong over longer steps.
constexpr float kLongestStep = 0.06f;

Point ToPoint(Vec2 vector) { return {vector.x, 0, vector.y}; }
Vec2 ToVec2(const float* point) { return {point[0], point[2]}; }

struct Spot {
  dtPolyRef polygon = 0;
  Point point{};
};

}  // namespace

// The query and the crowd point into the mesh, so the mesh is declared first and destroyed last.
struct NavMesh::Ground {
  std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
  dtCrowd crowd;

  Spot Nearest(Vec2 point, float reach) const {
    Spot spot;
    // If either part is infinite or NaN, so is the sum. Such a point finds polygon 0, which stands
    // for none.
    if (!std::isfinite(point.x + point.y)) return spot;
    const Point extents{reach, 1, reach};
    query.findNearestPoly(ToPoint(point).data(), extents.data(), &filter, &spot.polygon, spot.point.data());
    return spot;
  }

  // Nearly every point is on the mesh or close to it, and a small search is much the faster.
  Spot Nearest(Vec2 point) const {
    // The search picks polygons by their bounds, so what it finds may still lie farther off than
    // the box reaches. Hence the distance is checked too.
    const Spot near = Nearest(point, 0.01f);
    const bool onMesh = near.polygon && Distance(ToVec2(near.point.data()), point) < 0.01f;
    return onMesh ? near : Nearest(point, kAnywhere);
  }
};

NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Rebuild(const Rect& area, const std::vector<Shape>& obstacles) {
  auto ground = std::make_unique<Ground>();
  // A bake that throws leaves the old ground and its crowd in use, as _ground is replaced only
  // afterwards. From then on the agents' indexes are out of date until RenewCrowd has run.
  ground->mesh = BakeNavMesh(area, obstacles);
  ground->query.init(ground->mesh.get(), 2048);
  _ground = std::move(ground);
  RenewCrowd();
}

std::optional<Vec2> NavMesh::Sample(Vec2 point, float maxDistance) const {
  const Spot spot = _ground ? _ground->Nearest(point) : Spot();
  const Vec2 found = ToVec2(spot.point.data());
  // The slack lets a point on the mesh pass with a maxDistance of 0 in spite of rounding.
  return spot.polygon && Distance(found, point) <= maxDistance + 1e-4f ? std::optional(found) : std::nullopt;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const {
  if (!_ground) return {};
  const Spot start = _ground->Nearest(from);
  const Spot end = _ground->Nearest(to);
  std::array<dtPolyRef, kLongestPath> polygons;
  std::array<float, 3 * kLongestPath> points;
  int polygonCount = 0;
  int cornerCount = 0;
  _ground->query.findPath(start.polygon, end.polygon, start.point.data(), end.point.data(), &_ground->filter,
                          polygons.data(), &polygonCount, kLongestPath);
  // A start or end without a polygon is refused by findPath and leaves the count at 0. If only the
  // way to the end is missing, the polygons lead as near to it as they can, and the last corner is
  // moved onto the last of them.
  if (polygonCount == 0) return {};
  _ground->query.findStraightPath(start.point.data(), end.point.data(), polygons.data(), polygonCount,
                                  points.data(), nullptr, nullptr, &cornerCount, kLongestPath);
  std::vector<Vec2> corners;
  for (int i = 0; i < cornerCount; ++i) corners.push_back(ToVec2(&points[static_cast<size_t>(3 * i)]));
  return corners;
}

void NavMesh::MoveAgents(float seconds) {
  if (!_ground || _agents.empty() || seconds <= 0) return;
  for (NavAgent* agent : _agents) Steer(*agent);
  // A frame of 0.1 s gives 2 steps of 0.05 s, one of 0.016 s a single step.
  const int steps = CeilToInt(seconds / kLongestStep);
  for (int step = 0; step < steps; ++step)
    _ground->crowd.update(seconds / static_cast<float>(steps), nullptr);

  for (NavAgent* agent : _agents) {
    // One that is held, perhaps by a tween off the mesh, is left where it was put.
    if (agent->_index < 0 || agent->_stopped) continue;
    agent->Self().SetPosition(ToVec2(_ground->crowd.getAgent(agent->_index)->npos));
    // Read back rather than taken from the crowd, because Steer compares it for equality. A
    // rounding between setting and getting would look like a move and place the agent anew.
    agent->_placed = agent->Self().Position();
  }
}

void NavMesh::Add(NavAgent& agent) {
  _agents.push_back(&agent);
  if (!_ground) return;
  // getAgentCount is the crowd's capacity, not the number in it. The 65th agent makes a crowd of
  // 64 give way to one for 130, and renewing places the newcomer along with the rest.
  if (std::ssize(_agents) > _ground->crowd.getAgentCount()) return RenewCrowd();
  Place(agent);
}

void NavMesh::Remove(NavAgent& agent) {
  std::erase(_agents, &agent);
  if (agent._index >= 0) _ground->crowd.removeAgent(std::exchange(agent._index, -1));
}

void NavMesh::Place(NavAgent& agent) {
  if (agent._index >= 0) _ground->crowd.removeAgent(agent._index);
  agent._placed = agent.Self().Position();
  // A new place in the crowd has no target, so forgetting the request makes Steer ask again. The
  // empty parameters below will do because Steer fills them in before the crowd is next updated.
  agent._requested.reset();
  const Spot spot = _ground->Nearest(agent._placed);
  const dtCrowdAgentParams params{};
  // Without a polygon the agent stays out of the crowd, and is tried again when its position
  // changes or the crowd is renewed.
  agent._index = spot.polygon ? _ground->crowd.addAgent(spot.point.data(), &params) : -1;
}

void NavMesh::Steer(NavAgent& agent) {
  const Vec2 position = agent.Self().Position();
  if (position != agent._placed) Place(agent);
  if (agent._index < 0) return;

  dtCrowd& crowd = _ground->crowd;
  dtCrowdAgent& walker = *crowd.getEditableAgent(agent._index);
  const bool walks = agent._destination && !agent._stopped && agent._speed > 0;
  // One that sees no neighbours is not pushed by them, though they still make way for it.
  const bool yields = agent._avoids && !agent._stopped;
  // The crowd was set up for agents no larger than this.
  walker.params.radius = std::min(agent._radius, kLargestAgentRadius);
  walker.params.height = 1;
  walker.params.maxSpeed = agent._speed;
  walker.params.maxAcceleration = kAnywhere;
  walker.params.collisionQueryRange = yields ? agent._radius * 4 : 1e-4f;
  walker.params.pathOptimizationRange = 6;
  walker.params.updateFlags =
      DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | (yields && walks ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);

  if (!walks) {
    // The exchange both tests and clears the request, so the crowd is told to stop once and not in
    // every frame.
    if (std::exchange(agent._requested, std::nullopt)) crowd.resetMoveTarget(agent._index);
    return;
  }
  // A far destination may wander a long way before the path to it changes.
  const Vec2 destination = *agent._destination;
  const float tolerance = std::max(0.02f, 0.1f * Distance(position, destination));
  // At 10 away a shift of up to 1 is ignored, at 0.1 away one of 0.02. It is measured from what
  // was last asked for, so a slow drift adds up until it counts.
  if (agent._requested && Distance(*agent._requested, destination) <= tolerance) return;
  const Spot spot = _ground->Nearest(destination);
  // A refused request is not recorded, and so is made again at the next steering.
  if (crowd.requestMoveTarget(agent._index, spot.polygon, spot.point.data())) agent._requested = destination;
}

void NavMesh::RenewCrowd() {
  dtCrowd& crowd = _ground->crowd;
  crowd.init(std::max(64, 2 * static_cast<int>(_agents.size())), kLargestAgentRadius, _ground->mesh.get());
  // Agents use set 0, as their parameters leave the type at 0. Init puts back the defaults, so the
  // tuning has to follow it.
  dtObstacleAvoidanceParams avoidance = *crowd.getObstacleAvoidanceParams(0);
  // Coarse sampling, and more will to keep going than to stay clear: a horde should shoulder its way in.
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  avoidance.horizTime = 0.6f;
  avoidance.velBias = 0.5f;
  avoidance.weightCurVel = 0.25f;
  avoidance.weightToi = 1;
  crowd.setObstacleAvoidanceParams(0, &avoidance);
  for (NavAgent* agent : _agents) {
    // The old index means nothing in the new crowd, and Place would remove whichever agent now has
    // it.
    agent->_index = -1;
    Place(*agent);
  }
}

const dtCrowdAgent* NavMesh::WalkerOf(const NavAgent& agent) const {
  return agent._index >= 0 && agent._requested && !agent._stopped ? _ground->crowd.getAgent(agent._index)
                                                                  : nullptr;
}

Vec2 NavMesh::VelocityOf(const NavAgent& agent) const {
  const dtCrowdAgent* walker = WalkerOf(agent);
  return walker ? ToVec2(walker->vel) : Vec2(0);
}

std::optional<Vec2> NavMesh::NextCornerOf(const NavAgent& agent) const {
  const dtCrowdAgent* walker = WalkerOf(agent);
  // The corners ahead are listed nearest first, so the first three floats are the next one.
  return walker && walker->ncorners > 0 ? std::optional(ToVec2(walker->cornerVerts)) : std::nullopt;
}

NavMesh& Navigation() { return Service<NavMesh>(); }

}  // namespace velkaro
