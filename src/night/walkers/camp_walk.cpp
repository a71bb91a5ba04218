/*
 * Runs a stroll as a loop of timers: PrepareMove stops and waits, StartMove picks a point, and
 * arrival, the time-out or a lack of progress leads back to PrepareMove. Setting any target
 * restarts the time-out and the progress check.
 */
#include "night/walkers/camp_walk.h"

#include "config/global_keys.h"
#include "engine/core/random.h"
#include "night/survivors/survivor_manager.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr float kMoveTimeout = 10;
// Whoever has not come this far in that time is stuck.
constexpr float kLeastProgress = 0.1f;
constexpr float kProgressInterval = 0.3f;
constexpr Vec2 kDogLineOffset{0, -0.2f};

}  // namespace

void CampWalk::OnStart() {
  HealtherMove::OnStart();
  PrepareMove();
}

void CampWalk::PrepareMove() {
  // Otherwise the time-out of the walk just ended could fire during the pause and begin it anew.
  _moveTimeout.Cancel();
  StopMove();
  // Drawn in milliseconds, while the timer takes seconds: 1500 becomes 1.5.
  const int pauseMs = Random().Range(Global(kStrollPauseMin), Global(kStrollPauseLimit));
  _startMove.Start(static_cast<float>(pauseMs) / 1000, {this, &CampWalk::StartMove});
}

void CampWalk::CancelPlans() {
  _startMove.Cancel();
  _moveTimeout.Cancel();
}

void CampWalk::StartMove() { SetTargetPos(SurvivorManager::RandomPos()); }

void CampWalk::OnSetTargetPos(Vec2) {
  _lastCheckPos = Position();
  _lastCheckTime = Time().Now();
  _moveTimeout.Start(kMoveTimeout, {this, &CampWalk::PrepareMove});
}

void CampWalk::OnPhysicsStep() {
  HealtherMove::OnPhysicsStep();
  if (!IsMoving()) return;
  if (IsReachTargetPos()) {
    OnArrive();
    PrepareMove();
  }
  CheckProgress();
}

void CampWalk::CheckProgress() {
  // Progress is measured from the last check, not from the start. Someone who moved only 0.05 in
  // the last 0.3 seconds gives up, however far they had come before.
  if (Time().Now() - _lastCheckTime < kProgressInterval) return;
  if (Distance(Position(), _lastCheckPos) < kLeastProgress) PrepareMove();
  _lastCheckPos = Position();
  _lastCheckTime = Time().Now();
}

float DogHelpNightMove::MoveSpeed() const {
  return GameUtils::ConvertPxToUnit(static_cast<float>(Global(kLogisticsDogSpeed)));
}

void DogHelpNightMove::PrepareMove() {
  // A forced move is not broken off by the stroll's time-out or its progress check, since both end
  // up here.
  if (!IsForceMoving()) CampWalk::PrepareMove();
}

void DogHelpNightMove::OnCreate() {
  CampWalk::OnCreate();
  _lines = Child("EffectNoScale");
}

void DogHelpNightMove::OnPhysicsStep() {
  CampWalk::OnPhysicsStep();
  UpdateIndicateLines();
  for (int i = 0; i < _lines->ChildCount(); ++i) _lines->ChildAt(i).SetLocalPosition(kDogLineOffset);
}

}  // namespace velkaro
