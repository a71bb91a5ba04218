// Stopping a unit and sending it about, on behalf of skills, effects, chests and buildings.
#include "combat/healther_attack_ai.h"
#include "combat/healther_controller.h"
#include "combat/healther_move.h"
#include "combat/visuals/frozen_anim.h"
#include "engine/render/sprite.h"

namespace velkaro {
namespace {

// Stops are kept by key, so the end of one reason does not lift another.
constexpr std::string_view kFrozenStop = "frozen";
constexpr std::string_view kRisingStop = "outanim";

}  // namespace

// Has no duration: whoever sets this must also clear it with the same key.
void HealtherController::SetStop(std::string_view fromKey, bool stop) {
  SetStopMove(fromKey, stop);
  SetStopAttack(fromKey, stop);
}

// A false result from `SetStop` means that the unit is free to walk. While another key still holds
// it, releasing this one leaves it standing.
void HealtherController::SetStopMove(std::string_view fromKey, bool stop, float duration) {
  if (!_move) return;
  if (!_move->SetStop(fromKey, stop)) {
    if (_move->IsMoving()) PlayMoveAnim();
    _mapStopMoveKeyToDuration.erase(std::string(fromKey));
    return;
  }
  // A one-off animation is left to finish; only a walk is broken off for idling.
  if (!IsPlayingTempAnim()) StopMoveAnim();
  if (duration > 0) {
    // The timer outlives this call, so it needs a string of its own and not the caller's view.
    const std::string key(fromKey);
    _mapStopMoveKeyToDuration[key].Restart(duration, {this, [this, key] { SetStopMove(key, false); }});
  }
}

void HealtherController::SetStopAttack(std::string_view fromKey, bool stop) {
  if (_attackAI) _attackAI->SetStop(fromKey, stop);
}

void HealtherController::SetStopControlMove(std::string_view fromKey, bool stop) {
  if (_move) _move->SetStopControl(fromKey, stop);
}

bool HealtherController::IsStopMove() const { return _move && _move->IsStop(); }

BoolValueCompose::KeySet HealtherController::StopMoveKeys() const {
  return _move ? _move->StopKeys() : BoolValueCompose::KeySet{};
}

bool HealtherController::IsStopControlMove() const { return _move && _move->IsStopControl(); }

// Holds the walk only; attacks go on. The ice is looked up first, so freezing twice makes no
// second one, and thawing without any does nothing.
void HealtherController::SetFrozen(bool frozen) {
  SetStopMove(kFrozenStop, frozen);
  const Ref<FrozenAnim> ice = GetEffectComponent<FrozenAnim>();
  if (frozen && !ice) FrozenAnim::Create(*this);
  if (!frozen && ice) ice->Off();
}

// Needs a skin, which `RiseFromGround` uses unchecked. Pose, walk and attack are held until the
// rise is over.
void HealtherController::DrillOut() {
  SetStopAnim(kRisingStop, true);
  SetStop(kRisingStop, true);
  RiseFromGround().OnComplete(this, [this] {
    SetStopAnim(kRisingStop, false);
    SetStop(kRisingStop, false);
    // Releasing the pose has put the figure back to idle, so the walk is asked for last.
    PlayMoveAnim();
  });
}

// --- Walking ---

bool HealtherController::ForceMoveTo(Vec2 pos, bool checkForceMoving, std::string_view key) {
  return _move && _move->ForceMoveTo(pos, checkForceMoving, key);
}

void HealtherController::SetForceMoveFinish() {
  if (_move) _move->SetForceMoveFinish();
}

void HealtherController::SetForceMoving() {
  if (_move) _move->SetForceMoving();
}

bool HealtherController::IsForceMoving() const { return _move && _move->IsForceMoving(); }

// Takes over the speed that the mover works out, and fits the steps to it.
void HealtherController::UpdateMoveSpeed() {
  if (_move) SetMoveSpeed(_move->FinalMoveSpeed(), true);
}

void HealtherController::SetMoveSpeed(float speed, bool changeAnim) {
  if (!_move) return;
  _move->SetMoveSpeed(speed);
  if (!changeAnim) return;
  // The steps keep pace with the ground: speed 3 over a pace of 2, with a factor of 1, plays the
  // walk at 1.5. A base of 0 gives 1 instead of a division by zero.
  const float baseSpeed = _moveAnimPace > 0 ? _moveAnimPace : _move->MoveSpeed();
  SetMoveAnimSpeed(baseSpeed > 0 ? speed / baseSpeed * _move->PaceFactor() : 1);
}

void HealtherController::OnMoveAnimEvent(const std::string& eventName) {
  if (_move) _move->OnMoveAnimEvent(eventName);
}

// --- Errand lines ---

Ref<Sprite> HealtherController::AddIndicateLine(std::string_view key, std::string_view templatePath) {
  // Null for a unit that cannot move, so the caller has to check.
  return _move ? &_move->AddIndicateLine(key, templatePath) : nullptr;
}

bool HealtherController::HasIndicateLine(std::string_view key) const {
  return _move && _move->HasIndicateLine(key);
}

void HealtherController::AddIndicateLinePos(std::string_view key, Vec2 pos) {
  if (_move) _move->AddIndicateLinePos(key, pos);
}

void HealtherController::RemoveIndicateLine(std::string_view key) {
  if (_move) _move->RemoveIndicateLine(key);
}

}  // namespace velkaro
