/*
 * Holds the target that a defender walks to and the timers that bound the walk. ChooseTarget
 * starts over and may end with nobody, while RefreshTarget runs on a repeating timer and only
 * swaps one target for another. Both ask ChooseTargetImpl, which puts a taunt before the figure's
 * own choice. Two more timers limit a walk and a wait, and call virtual timeouts that a subclass
 * can override.
 */
#include "night/survivors/survivor_base_move.h"

#include "camp/game_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/fight_log.h"
#include "combat/healther_controller.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/core/random.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

// Drawn for each defender, so that they do not all think at the same moment.
constexpr float kFirstRefreshMin = 3;
constexpr float kFirstRefreshMax = 6;
constexpr float kRefreshInterval = 0.5f;
constexpr float kLeastGuardDistance = 1e-5f;

}  // namespace

void SurvivorBaseMove::OnCreate() {
  HealtherMove::OnCreate();
  RefreshMoveAnim();
}

void SurvivorBaseMove::OnStart() {
  HealtherMove::OnStart();
  Game().OnSurvivorWeaponChange.Connect(this, &SurvivorBaseMove::OnSurvivorWeaponChange);
  _refreshTarget.Repeat(Random().Range(kFirstRefreshMin, kFirstRefreshMax), kRefreshInterval,
                        {this, &SurvivorBaseMove::RefreshTarget});
}

void SurvivorBaseMove::OnPhysicsStep() {
  HealtherMove::OnPhysicsStep();
  UpdateIndicateLines();
}

void SurvivorBaseMove::OnDisable() {
  // Neither timeout may fire on a disabled move, and Idle lets it start afresh when it is enabled
  // again.
  _moveToTargetTimeout.Cancel();
  _stayTimeout.Cancel();
  _moveState = MoveState::Idle;
}

void SurvivorBaseMove::OnDestroy() {
  HealtherMove::OnDestroy();
  ShowIndicateLine(false);
}

float SurvivorBaseMove::MoveSpeed() const {
  return GameUtils::ConvertPxToUnit(static_cast<float>(Global(kSurvivorFightSpeed)));
}

void SurvivorBaseMove::OnSurvivorWeaponChange(SurvivorInst& survivor) {
  if (&survivor == _healther.get()) RefreshMoveAnim();
}

// Dogs and decoys move the same way, on animations of their own.
void SurvivorBaseMove::RefreshMoveAnim() {
  if (!_healther->Is<SurvivorInst>()) return;
  const bool hasGun = _healther->IsRemoteAttack();
  if (hasGun) _healtherController->SkeletonAnimation()->SetToSetupPose();
  _healtherController->SetMoveAnimName(hasGun ? "Remote run" : "Melee run");
}

// --- The target ---

HealtherPtr SurvivorBaseMove::ChooseTargetImpl() {
  // A taunter counts only while it still has a transform. Once it has lost that, the mark is
  // cleared and the figure chooses freely again.
  if (OnInterceptMoveTo()) return _healther->PriorMarkTarget.lock();
  _healther->PriorMarkTarget.reset();
  return _healtherController->ChooseTarget();
}

// A taunted survivor hears no orders.
bool SurvivorBaseMove::OnInterceptMoveTo() {
  const HealtherPtr taunter = _healther->PriorMarkTarget.lock();
  return taunter && taunter->HasTransform();
}

void SurvivorBaseMove::ChooseTarget() {
  _target = ChooseTargetImpl();
  _moveToTargetTimeout.Cancel();
  _moveState = MoveState::Idle;
  // Without a target the defender halts, but a walk that the player ordered is left to finish.
  if (_target) {
    LogFight("{} chooseTarget:{}", _healther->Id(), _target->Id());
  } else if (!IsControlMoving()) {
    StopMove();
  }
}

void SurvivorBaseMove::RefreshTarget() {
  HealtherPtr better = ChooseTargetImpl();
  // Does nothing without a current target: finding the first one is up to ChooseTarget. Unlike
  // that method, a swap leaves the arrival timeout running.
  if (!better || !_target || better == _target) return;
  _target = std::move(better);
  _moveState = MoveState::Idle;
}

Vec2 SurvivorBaseMove::TargetNowPos() const {
  if (TargetPosCustomFunc) {
    // A guard point this close to (0, 0) means that there is nothing to guard, so the origin
    // itself cannot be guarded. Without a target's figure the defender's own position is given.
    if (const Vec2 guarded = TargetPosCustomFunc(); Length(guarded) >= kLeastGuardDistance) return guarded;
  }
  const HealtherController* figure = _target ? _target->Controller() : nullptr;
  return figure ? figure->Position() : Position();
}

// --- Patience ---

void SurvivorBaseMove::OnSetTargetPos(Vec2) {
  // Each new destination gets the full time again.
  _moveToTargetTimeout.Restart(GlobalSeconds(kArrivalTimeout),
                               {this, &SurvivorBaseMove::OnMoveToTargetTimeout});
}

float SurvivorBaseMove::RandomStayTime() const {
  return Random().Range(GlobalSeconds(kDefaultStayMin), GlobalSeconds(kDefaultStayMax));
}

void SurvivorBaseMove::StartStay() {
  StopMove();
  _moveState = MoveState::Stay;
  // A walk's timeout must not cut into the wait that replaces it.
  _moveToTargetTimeout.Cancel();
  _stayTimeout.Start(RandomStayTime(), {this, &SurvivorBaseMove::OnStayTimeout});
  LogFight("{} StartStay", _healther->Id());
}

}  // namespace velkaro
