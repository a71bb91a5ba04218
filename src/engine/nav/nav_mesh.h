#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/shape.h"

struct dtCrowdAgent;

namespace velkaro {

class NavAgent;

// The walkable ground, and the crowd of agents on it. Until it is built, agents stand still.
class NavMesh {
 public:
  NavMesh();
  ~NavMesh();

  // All of `area` but the obstacles, which are convex shapes in the world.
  void Rebuild(const Rect& area, const std::vector<Shape>& obstacles);
  bool IsBuilt() const { return _ground != nullptr; }

  // The nearest walkable point, if one is that near.
  std::optional<Vec2> Sample(Vec2 point, float maxDistance) const;
  // The corners of the way, both ends included; empty without a mesh.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

  // For the frame loop.
  void MoveAgents(float seconds);

 private:
  friend class NavAgent;
  struct Ground;

  void Add(NavAgent& agent);
  void Remove(NavAgent& agent);
  void Place(NavAgent& agent);
  void Steer(NavAgent& agent);
  void RenewCrowd();
  // Null unless it is on its way.
  const dtCrowdAgent* WalkerOf(const NavAgent& agent) const;
  Vec2 VelocityOf(const NavAgent& agent) const;
  std::optional<Vec2> NextCornerOf(const NavAgent& agent) const;

  std::unique_ptr<Ground> _ground;
  std::vector<NavAgent*> _agents;
};

NavMesh& Navigation();

}  // namespace velkaro
