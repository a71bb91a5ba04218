#include "engine/scene/time.h"

#include "engine/core/service.h"

namespace velkaro {
namespace {

// Frame lengths are floats, so their sum can fall just short of a round number.
constexpr double kTolerance = 1e-5;

}  // namespace

bool GameTime::HasReached(TimeKind kind, double moment) const { return Precise(kind) + kTolerance >= moment; }

void GameTime::BeginFrame(float realSeconds) {
  ++_frame;
  _realDelta = realSeconds;
  _delta = realSeconds * _scale;
  _real += static_cast<double>(_realDelta);
  _game += static_cast<double>(_delta);
}

bool GameTime::BeginPhysicsStep() {
  const double next = _physics + static_cast<double>(kPhysicsStep);
  _inPhysicsStep = _scale > 0 && HasReached(TimeKind::Game, next);
  if (_inPhysicsStep) _physics = next;
  return _inPhysicsStep;
}

GameTime& Time() { return Service<GameTime>(); }

}  // namespace velkaro
