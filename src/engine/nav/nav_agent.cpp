/*
 * An agent only keeps its settings and wishes; enabling and disabling enter it in the shared mesh
 * and take it out, and that mesh works out its velocity and next corner.
 */
#include "engine/nav/nav_agent.h"

#include "engine/nav/nav_mesh.h"
#include "engine/scene/attributes.h"

namespace velkaro {

Vec2 NavAgent::Velocity() const { return Navigation().VelocityOf(*this); }
std::optional<Vec2> NavAgent::NextCorner() const { return Navigation().NextCornerOf(*this); }

void NavAgent::Configure(const Attributes& attributes) {
  attributes.Read("agent-radius", _radius);
  attributes.Read("speed", _speed);
  attributes.Read("avoidance", _avoids);
}

void NavAgent::OnEnable() { Navigation().Add(*this); }

void NavAgent::OnDisable() {
  Navigation().Remove(*this);
  _destination.reset();
}

}  // namespace velkaro
