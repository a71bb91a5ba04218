#pragma once

#include "engine/physics/collider.h"
#include "engine/ui/pointer.h"
#include "ui/framework/base_ui.h"

namespace velkaro {

class Healther;
class HealtherController;
class SurvivorInst;

enum class ChestStatus { Wait, SurvivorMoving, Opening, Timeout, Opened };

// The loot that a zombie has dropped. A tap sends the nearest free survivor to open it before its time runs
// out; once the zombies are finished it opens by itself. However it ends, it tells the night manager once.
class Chest : public BaseUi, public PressListener, public TriggerListener {
 public:
  ChestStatus Status() const { return _status; }
  bool IsIdle() const { return _status == ChestStatus::Wait; }
  bool IsOpened() const { return _status == ChestStatus::Opened; }
  Vec2 Position() const { return Self().Position(); }

  // Sends a survivor or the logistics dog.
  void SetMoveSurvivor(HealtherController& unit);
  // Calls the opening off, if it is this unit's.
  void Stop(const HealtherController& unit);
  // Whoever has been sent. Null while it waits and once it is open.
  HealtherController* NowSurvivorController() const;
  bool IsTakenByDog() const;
  void HideClose() { ShowClose(false); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;

  bool IsUnderWay() const {
    return _status == ChestStatus::SurvivorMoving || _status == ChestStatus::Opening;
  }
  void ShowClose(bool show);
  void ShowHint();
  void HideHint();
  void SendNearestSurvivor();
  void OnCloseClick();

  void OnUnitStatusChange(Healther& unit, bool added);
  void OnUnitKnockedDown(SurvivorInst& survivor);
  Routine InterruptIfHeld();
  Routine ResumeIfFree();
  bool IsUnitComing() const;

  void CallOff();
  void Interrupt();
  void EndErrand();
  void ReleaseUnit();
  void DropTactic();
  void LetUnitGo();

  Routine Open();
  void OpenByItself();
  void ShowOpened();
  Routine CountDown();
  void TimeOut();
  Routine Vanish(float delay, float fadeSeconds);

  ChestStatus _status = ChestStatus::Wait;
  // Where the hint above the chest stands when nothing is piled on it.
  Vec2 _hintAboveAt{0};
  // The unit that was sent, and its figure, which may go first.
  std::shared_ptr<Healther> _opener;
  Ref<HealtherController> _moveSurvivorController;
  bool _isWaitSurvivorRecoverAction = false;
  bool _isClickReady = true;
  // For how long the night has been waiting for the unit to arrive.
  float _overtime = 0;
  RoutineHandle _opening;
  RoutineHandle _heldCheck;
  RoutineHandle _freeCheck;
};

}  // namespace velkaro
