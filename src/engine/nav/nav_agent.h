#pragma once

#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"

namespace velkaro {

// Walks its object over the nav-mesh, in game time, around obstacles and other agents. It is on the mesh as
// soon as it is enabled, follows when its object is put somewhere else, and survives a rebuild.
//
// Attributes: agent-radius, speed, avoidance.
class NavAgent : public Behaviour {
 public:
  // Cheap to call every step. One that cannot be reached means the nearest point that can.
  void SetDestination(Vec2 destination) { _destination = destination; }
  // Where it stands, if it has none.
  Vec2 Destination() const { return _destination.value_or(Self().Position()); }
  void ClearDestination() { _destination.reset(); }

  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed > 0 ? speed : 0; }
  // It keeps its destination meanwhile, and is not pushed.
  bool IsStopped() const { return _stopped; }
  void SetStopped(bool stopped) { _stopped = stopped; }
  // Without it, it walks straight through other agents.
  bool HasAvoidance() const { return _avoids; }
  void SetAvoidance(bool avoids) { _avoids = avoids; }

  bool IsOnMesh() const { return _index >= 0; }
  Vec2 Velocity() const;
  // The corner of its path that it is walking towards, as of the last frame.
  std::optional<Vec2> NextCorner() const;

 protected:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMesh;

  float _radius = 0.2f;
  float _speed = 1;
  bool _stopped = false;
  bool _avoids = true;
  std::optional<Vec2> _destination;

  // Its place in the crowd, what the crowd was last asked for, and where the crowd last put it.
  int _index = -1;
  std::optional<Vec2> _requested;
  Vec2 _placed{0};
};

}  // namespace velkaro
