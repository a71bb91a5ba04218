#pragma once

#include "combat/healther_move.h"

namespace velkaro {

// Ambles between random points of the camp with a pause at each, and gives up on one that takes too long or
// cannot be got at.
class CampWalk : public HealtherMove {
 public:
  // Stops, and sets out again after a pause.
  virtual void PrepareMove();

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisable() override { CancelPlans(); }
  void OnSetTargetPos(Vec2 target) override;

  virtual void OnArrive() {}
  // Forgets the next start and the time-out.
  void CancelPlans();

 private:
  void StartMove();
  void CheckProgress();

  Timer _startMove;
  Timer _moveTimeout;
  Vec2 _lastCheckPos{0};
  float _lastCheckTime = 0;
};

// Either dog by day.
class DogDayWalk : public CampWalk {
 public:
  float MoveSpeed() const override { return _healther->FinalMoveSpeed(); }
};

// The logistics dog at night, between its errands.
class DogHelpNightMove : public CampWalk {
 public:
  float MoveSpeed() const override;
  void PrepareMove() override;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;

  Ref<Object> _lines;
};

}  // namespace velkaro
