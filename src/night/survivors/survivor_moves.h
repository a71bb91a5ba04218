#pragma once

#include "night/survivors/survivor_base_move.h"

// The three styles of moving in a fight. The shorter the weapon's reach, the further out its bearer goes.
namespace velkaro {

// Patrols inside a fence around the camp until the target comes in reach of that, and then keeps shifting
// between points at weapon's length from it, on the camp's side and clear of the crowd. This style has the
// large fence.
class SurvivorBMove : public SurvivorBaseMove {
 public:
  const Rect& Fence() const { return _fence; }

 protected:
  void OnCreate() override;
  void OnPhysicsStep() override;

  void OnMoveToTargetTimeout() override { CheckTarget(); }
  void OnStayTimeout() override { CheckTarget(); }
  float RandomStayTime() const override;
  virtual Rect OnCreateFence() const;

 private:
  void CheckTarget();
  bool IsTargetInReachOfFence() const;
  void MoveToTarget();
  Vec2 RandomRingPos(Vec2 center, float range) const;

  Rect _fence;
  // How far a ring position may turn off the line from the target to the camp, in degrees.
  float _ringAngle = 0;
  // The ring's inner radius, as a share of the range.
  float _ringInnerShare = 0;
};

// Roams the whole screen.
class SurvivorAMove : public SurvivorBMove {
 protected:
  Rect OnCreateFence() const override;
};

// Keeps to the small fence, and waits longer.
class SurvivorCMove : public SurvivorBMove {
 protected:
  float RandomStayTime() const override;
  Rect OnCreateFence() const override;
};

}  // namespace velkaro
