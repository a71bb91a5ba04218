#include "night/survivors/survivor_check_leave.h"

#include "camp/game_manager.h"
#include "engine/render/camera.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"

namespace velkaro {
namespace {

constexpr float kOrderInterval = 0.5f;
constexpr float kBeyondScreen = 2;
constexpr std::string_view kLeaveErrand = "def";

}  // namespace

void SurvivorCheckLeave::OnStart() {
  _helper = Get<SurvivorController>();
  Game().OnSurvivorFightStatusChange.Connect(this, &SurvivorCheckLeave::OnFightStatusChange);
}

void SurvivorCheckLeave::OnPhysicsStep() {
  if (!Camera::View().Contains(Self().Position())) {
    // A fast frame has more steps to come before the figure is gone.
    SetEnabled(false);
    return SurvivorManager::Instance().RemoveHelpSurvivor(_helper->Survivor().Shared());
  }
  _checkTimer += Time().Delta();
  if (_checkTimer < kOrderInterval) return;
  _checkTimer = 0;
  _checkMove = StartRoutine(CheckMove());
}

void SurvivorCheckLeave::OnFightStatusChange(Healther& unit, bool) {
  if (&unit != _helper->GetHealther().get()) return;
  _checkMove.Stop();
  _checkMove = StartRoutine(CheckMove());
}

Routine SurvivorCheckLeave::CheckMove() {
  // Whatever changed a status sets or lifts its stop afterwards.
  co_await NextFrame();
  if (_helper->IsStopMove()) co_return;
  _helper->ForceMoveTo({Self().Position().x, Camera::View().max.y + kBeyondScreen}, false, kLeaveErrand);
}

}  // namespace velkaro
