#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "combat/healther_stopable.h"
#include "engine/scene/behaviour.h"
#include "rules/bool_value_compose.h"
#include "rules/healther.h"

namespace velkaro {

class NavAgent;
class Sprite;

// The errands that a taunt overrules.
inline constexpr std::string_view kChestErrand = "chest";
inline constexpr std::string_view kInfirmaryErrand = "yiliao";
// The stop between the steps of a unit that walks in lurches. It alone lets the walk animation play on.
inline constexpr std::string_view kBetweenStepsStop = "anim";

// How a unit walks. It goes where its own mind says, unless the player has given an order, unless it has been
// sent on an errand (a forced move). Stop reasons halt it without changing any of that.
//
// Add it beside a controller that has its unit. It takes over from any movement that was there before, but
// not its stops.
class HealtherMove : public Behaviour, public HealtherStopable {
 public:
  bool IsMoving() const { return _hasTarget; }
  Vec2 TargetPos() const { return _targetPos; }
  // On an order or an errand.
  bool IsControlMoving() const { return _isControlMoving || _isForceMoving; }
  bool IsForceMoving() const { return _isForceMoving; }
  // Of the current errand, or the last.
  const std::string& ForceMoveKey() const { return _forceMoveingKey; }

  // The unit's own choice. Cheap to repeat every step.
  void SetTargetPos(Vec2 target);
  // The player's order, which holds until the unit should have arrived, or for `duration` seconds at most.
  // This and the next tell whether the unit obeys.
  bool MoveTo(Vec2 target, float duration);
  // An errand, straight through other walkers. It lasts until `SetForceMoveFinish`, which with
  // `checkForceMoving` comes by itself when the unit should have arrived.
  bool ForceMoveTo(Vec2 target, bool checkForceMoving, std::string_view key);
  void SetForceMoveFinish();
  void SetForceMoving() { _isForceMoving = true; }
  void StopMove();

  bool SetStop(std::string_view fromKey, bool stop) override;
  bool IsStop() const { return _stop.Get(); }
  const BoolValueCompose::KeySet& StopKeys() const { return _stop.Keys(); }
  // Reasons to refuse the player's orders.
  bool SetStopControl(std::string_view fromKey, bool stop) { return _stopControlMove.Set(fromKey, stop); }
  bool IsStopControl() const { return _stopControlMove.Get(); }
  // These two deal with both kinds of reason.
  void TakeStopsFrom(const HealtherMove& other);
  void ClearStops();

  // World units a second, before and after skills and modifiers.
  virtual float MoveSpeed() const { return 1; }
  float FinalMoveSpeed() const;
  // Multiplies every speed that is set, and the walk animation with it: a run rule's haste.
  virtual float PaceFactor() const { return 1; }
  void SetMoveSpeed(float speed);

  virtual void OnMoveAnimEvent(const std::string& /*eventName*/) {}

  // The line that shows an order, made of the children "IndicateLine1" and "IndicateLine2".
  void ShowIndicateLine(bool show);
  // The lines that show errands (see `HealtherController::AddIndicateLine`).
  Sprite& AddIndicateLine(std::string_view key, std::string_view templatePath);
  bool HasIndicateLine(std::string_view key) const;
  void AddIndicateLinePos(std::string_view key, Vec2 pos) { _keyToIndicateLineTargetPos[key] = pos; }
  void RemoveIndicateLine(std::string_view key);

 protected:
  void OnCreate() override;
  void OnStart() override;
  // Turns the unit along its path.
  void OnPhysicsStep() override;
  void OnDestroy() override;

  // True refuses an order.
  virtual bool OnInterceptMoveTo() { return false; }
  virtual void OnSetTargetPos(Vec2 /*target*/) {}

  Vec2 Position() const { return Self().Position(); }
  bool IsReachTargetPos() const;
  // The nearest walkable point, if one is near.
  static Vec2 SamplePos(Vec2 pos);
  void StartMoveAnim();
  void StopMoveAnim();
  // Points and stretches the order's line and those of the errands. A kind that has any calls it every step.
  void UpdateIndicateLines();

  Ref<HealtherController> _healtherController;
  HealtherPtr _healther;
  Ref<NavAgent> _navMeshAgent;

 private:
  bool IsTaunted() const;
  void HeadFor(Vec2 target);
  float SecondsToTarget() const;
  void EndControlMove();
  void ApplyStop();

  bool _hasTarget = false;
  Vec2 _targetPos{0};
  bool _isControlMoving = false;
  bool _isForceMoving = false;
  std::string _forceMoveingKey;
  Timer _controlMoveEnd;
  Timer _forceMoveEnd;

  BoolValueCompose _stop;
  BoolValueCompose _stopControlMove;
  // Whether the agent steers round others when nothing says otherwise.
  bool _avoidsOthers = true;
  // The corner of the path that the unit last turned towards.
  std::optional<Vec2> _nextWaypoint;

  Ref<Sprite> _indicateLine1;
  Ref<Sprite> _indicateLine2;
  OrderedMap<std::string, Ref<Sprite>> _keyToIndicateLines;
  OrderedMap<std::string, Vec2> _keyToIndicateLineTargetPos;
};

}  // namespace velkaro
