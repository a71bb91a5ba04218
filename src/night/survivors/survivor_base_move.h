#pragma once

#include <functional>

#include "combat/healther_move.h"

namespace velkaro {

class SurvivorInst;

// What every defender's walk at night has in common: a zombie to go for, second thoughts about it twice a
// second, and the patience to wait or to walk only so long.
class SurvivorBaseMove : public HealtherMove {
 public:
  enum class MoveState {
    Idle,
    Moving,          // to some point inside the fence
    MovingToTarget,  // to a point in reach of the target
    Stay,
  };

  // Null for nobody.
  const HealtherPtr& Target() const { return _target; }
  MoveState State() const { return _moveState; }
  // Changes to a better target, but never gives one up.
  void RefreshTarget();
  // What the defender circles: the target, unless there is something to guard.
  Vec2 TargetNowPos() const;

  float MoveSpeed() const override;

  // Gives the point to guard, or (0, 0) for none.
  std::function<Vec2()> TargetPosCustomFunc;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool OnInterceptMoveTo() override;
  void OnSetTargetPos(Vec2 target) override;

  virtual void OnMoveToTargetTimeout() {}
  virtual void OnStayTimeout() {}
  // Seconds.
  virtual float RandomStayTime() const;

  bool HasLivingTarget() const { return _target && _target->HasTransform(); }
  // Starts afresh with a new target. With none to be had it stands still, unless it is under orders.
  void ChooseTarget();
  void StartStay();

  MoveState _moveState = MoveState::Idle;

 private:
  HealtherPtr ChooseTargetImpl();
  void OnSurvivorWeaponChange(SurvivorInst& survivor);
  void RefreshMoveAnim();

  HealtherPtr _target;
  Timer _refreshTarget;
  Timer _moveToTargetTimeout;
  Timer _stayTimeout;
};

}  // namespace velkaro
