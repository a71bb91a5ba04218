#pragma once

#include <cstdint>

namespace velkaro {

// The rules of a fight advance in steps of this much game time.
constexpr float kPhysicsStep = 0.02f;

// Game time stops with a pause and races with the battle speed; real time does neither.
enum class TimeKind { Game, Real };

// The time as the frames count it, in seconds. Neither clock starts at 0, so that a "last time" of 0 lies in
// the past.
class GameTime {
 public:
  float Now() const { return static_cast<float>(_game); }
  float RealNow() const { return static_cast<float>(_real); }
  double Precise(TimeKind kind) const { return kind == TimeKind::Game ? _game : _real; }
  // Whether a moment that was worked out from `Precise` has come.
  bool HasReached(TimeKind kind, double moment) const;

  // The game time that this frame covers, or inside a physics step the step's length.
  float Delta() const { return _inPhysicsStep ? kPhysicsStep : _delta; }
  float RealDelta() const { return _realDelta; }
  int64_t Frame() const { return _frame; }

  float Scale() const { return _scale; }
  void SetScale(float scale) { _scale = scale > 0 ? scale : 0; }

  // For the frame loop.
  void BeginFrame(float realSeconds);
  bool BeginPhysicsStep();

 private:
  static constexpr double kStart = 10;

  double _game = kStart;
  double _real = kStart;
  double _physics = kStart;
  float _delta = 0;
  float _realDelta = 0;
  float _scale = 1;
  int64_t _frame = 0;
  bool _inPhysicsStep = false;
};

GameTime& Time();

}  // namespace velkaro
