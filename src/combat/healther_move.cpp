/*
 * Steers a unit's nav agent towards one destination at a time and halts it while stop reasons
 * hold. The unit's own choice, the player's order and an errand enter by different methods, but
 * each ends in HeadFor, which stores the target and passes it to the agent; two flags tell whether
 * an order or errand is on. Stops reach the agent separately through ApplyStop, so a halted unit
 * keeps its destination. OnCreate has to run first, as it finds the agent that the rest uses.
 */
#include "combat/healther_move.h"

#include <cmath>
#include <limits>

#include "camp/game_manager.h"
#include "combat/field_utils.h"
#include "combat/fight_log.h"
#include "combat/healther_controller.h"
#include "combat/visuals/indicate_line.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "rules/float_numeric.h"
#include "rules/healther_skill_handler.h"

namespace velkaro {
namespace {

constexpr float kReachDistance = 0.2f;
// A destination straight above or below is nudged aside, so that the unit has a side to face.
constexpr float kAgentDrift = 0.001f;

}  // namespace

void HealtherMove::OnCreate() {
  _healtherController = Get<HealtherController>();
  _healther = _healtherController->GetHealther();
  _indicateLine1 = TryGet<Sprite>("IndicateLine1");
  _indicateLine2 = TryGet<Sprite>("IndicateLine2");

  _navMeshAgent = Self().GetOrAdd<NavAgent>();
  // The agent is as the movement before this one left it, perhaps halted or on an errand.
  const Ref<HealtherMove> previous = std::exchange(_healtherController->_move, this);
  // The agent is asked only when no movement came before. Otherwise a stop may have switched its
  // avoidance off, and that would be taken for its normal setting.
  _avoidsOthers = previous ? previous->_avoidsOthers : _navMeshAgent->HasAvoidance();
  ApplyStop();
  SetMoveSpeed(FinalMoveSpeed());
}

void HealtherMove::OnStart() { _navMeshAgent->SetEnabled(true); }

void HealtherMove::OnDestroy() {
  for (const auto& [key, line] : _keyToIndicateLines) {
    if (line) line->Self().Destroy();
  }
  // A pooled object's next unit reads the agent's own setting from it.
  const HealtherMove* current = _healtherController ? _healtherController->Move() : nullptr;
  // A replaced movement can be destroyed after its successor has set up the agent, so it writes
  // here only while it is the current one or none is left.
  if (_navMeshAgent && (!current || current == this)) _navMeshAgent->SetAvoidance(_avoidsOthers);
}

void HealtherMove::OnPhysicsStep() {
  if (_navMeshAgent->IsStopped()) return;
  const std::optional<Vec2> corner = _navMeshAgent->NextCorner();
  if (!corner || corner == _nextWaypoint) return;
  _nextWaypoint = corner;
  _healtherController->SetRotate(RotatePriority::Move, corner->x <= Position().x);
}

// --- Where to ---

void HealtherMove::SetTargetPos(Vec2 target) {
  if (_isControlMoving) return;
  if (_isForceMoving && !(_forceMoveingKey == kInfirmaryErrand && IsTaunted())) return;
  if (!_stop.Get() || _stop.OnlyHasKey(kBetweenStepsStop)) StartMoveAnim();
  if (Service<FightLog>().isOn && _healther->Is<HealtherSurvivorProtocol>()) {
    LogFight("SetTargetPos:({:.2f}, {:.2f})", target.x, target.y);
  }
  HeadFor(target);
  OnSetTargetPos(target);
}

bool HealtherMove::MoveTo(Vec2 target, float duration) {
  if (IsStopControl() || _isForceMoving || OnInterceptMoveTo()) return false;
  StartMoveAnim();
  _isControlMoving = true;
  HeadFor(target);
  ShowIndicateLine(true);
  // HeadFor must have run, since the time is measured to the target it stores. At 6 units and
  // speed 2 the way takes 3 seconds: a duration of 5 is cut to 3, one of 2 stays 2.
  _controlMoveEnd.Restart(std::min(duration, SecondsToTarget()), {this, &HealtherMove::EndControlMove});
  return true;
}

void HealtherMove::EndControlMove() {
  _isControlMoving = false;
  ShowIndicateLine(false);
}

bool HealtherMove::ForceMoveTo(Vec2 target, bool checkForceMoving, std::string_view key) {
  if ((key == kInfirmaryErrand || key == kChestErrand) && IsTaunted()) return false;
  Game().NotifySurvivorForceMove(*_healther);
  StartMoveAnim();
  _forceMoveingKey = key;
  _isForceMoving = true;
  _navMeshAgent->SetAvoidance(false);
  HeadFor(target);
  // The end timer of an earlier errand would otherwise cut this one short.
  _forceMoveEnd.Cancel();
  if (checkForceMoving) _forceMoveEnd.Start(SecondsToTarget(), {this, &HealtherMove::SetForceMoveFinish});
  return true;
}

void HealtherMove::SetForceMoveFinish() {
  _isForceMoving = false;
  _navMeshAgent->SetAvoidance(true);
}

void HealtherMove::StopMove() {
  _hasTarget = false;
  StopMoveAnim();
  _navMeshAgent->ClearDestination();
}

void HealtherMove::HeadFor(Vec2 target) {
  _hasTarget = true;
  _targetPos = target;
  // Only the agent gets the nudged point; _targetPos keeps the real one for distances and lines.
  // From x 3 to x 3.0005 the gap is 0.0005, so the agent is sent to 3.0015.
  if (std::abs(Position().x - target.x) < kAgentDrift) target.x += kAgentDrift;
  _navMeshAgent->SetDestination(target);
}

// As the crow flies.
float HealtherMove::SecondsToTarget() const {
  const float speed = _navMeshAgent->Speed();
  // Infinity at zero speed avoids a division by zero and lets the duration win the minimum in
  // MoveTo.
  return speed > 0 ? Distance(Position(), _targetPos) / speed : std::numeric_limits<float>::infinity();
}

bool HealtherMove::IsTaunted() const { return _healther->HasFightStatus(EffectFightStatusEnum::CaoFeng); }

bool HealtherMove::IsReachTargetPos() const { return Distance(Position(), _targetPos) < kReachDistance; }

Vec2 HealtherMove::SamplePos(Vec2 pos) { return GameUtils::SamplePosition(pos); }

void HealtherMove::StartMoveAnim() { _healtherController->PlayMoveAnim(); }

void HealtherMove::StopMoveAnim() { _healtherController->StopMoveAnim(); }

// --- How fast ---

bool HealtherMove::SetStop(std::string_view fromKey, bool stop) {
  _stop.Set(fromKey, stop);
  ApplyStop();
  return IsStop();
}

void HealtherMove::TakeStopsFrom(const HealtherMove& other) {
  _stop = other._stop;
  _stopControlMove = other._stopControlMove;
  // OnCreate set up the agent before these stops were here, so it must be told again.
  ApplyStop();
}

void HealtherMove::ClearStops() {
  _stop = {};
  _stopControlMove = {};
  ApplyStop();
}

// The agent holds its own copy of the halt, so every change to _stop must end here.
void HealtherMove::ApplyStop() {
  _navMeshAgent->SetStopped(IsStop());
  _navMeshAgent->SetAvoidance(_avoidsOthers && !IsStop());
}

// Only works the speed out; the agent keeps its old one until SetMoveSpeed is called.
float HealtherMove::FinalMoveSpeed() const {
  FloatNumeric speed(MoveSpeed());
  for (const auto& skill : _healther->ValidSkillHandlers()) {
    skill->OnModifyMoveSpeed(*_healtherController, speed);
  }
  for (const auto& modifier : _healther->EffectModifiers()) modifier->OnModifyMoveSpeed(*_healther, speed);
  return speed.Update();
}

void HealtherMove::SetMoveSpeed(float speed) { _navMeshAgent->SetSpeed(speed * PaceFactor()); }

// --- Lines ---

void HealtherMove::ShowIndicateLine(bool show) {
  for (const Ref<Sprite>& part : {_indicateLine1, _indicateLine2}) {
    if (!part) continue;
    part->Self().SetActive(show);
    if (show) part->SetWidth(0);
  }
}

Sprite& HealtherMove::AddIndicateLine(std::string_view key, std::string_view templatePath) {
  if (const Ref<Sprite> old = _keyToIndicateLines.ValueOr(key)) old->Self().Destroy();
  Sprite& line = Instantiate(templatePath, Child("EffectNoScale"), Position()).Get<Sprite>();
  line.SetWidth(0);
  _keyToIndicateLines[key] = line;
  return line;
}

bool HealtherMove::HasIndicateLine(std::string_view key) const {
  const Ref<Sprite> line = _keyToIndicateLines.ValueOr(key);
  return line && !line->IsDoomed();
}

void HealtherMove::RemoveIndicateLine(std::string_view key) {
  if (const Ref<Sprite> line = _keyToIndicateLines.ValueOr(key)) line->Self().Destroy();
  _keyToIndicateLines.Erase(key);
  // Left behind, this position would be used by the next line added under the same key.
  _keyToIndicateLineTargetPos.Erase(key);
}

void HealtherMove::UpdateIndicateLines() {
  if (_hasTarget && _indicateLine1 && _indicateLine2 && _indicateLine1->Self().IsActiveSelf()) {
    IndicateLine::Stretch(*_indicateLine1, *_indicateLine2, Position(), _targetPos);
  }
  for (const auto& [key, line] : _keyToIndicateLines) {
    // A line without a position of its own points at the unit's current target.
    if (line) IndicateLine::Stretch(*line, Position(), _keyToIndicateLineTargetPos.ValueOr(key, _targetPos));
  }
}

}  // namespace velkaro
