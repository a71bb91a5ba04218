/*
 * Runs an errand for one survivor at a time through the states Empty, Moving and ZhiLiao. A tap
 * only hands out the infirmary tactic; Enter then records the patient and starts the walk, OnFrame
 * watches for arrival, and TakeIn hides the patient and starts the healing timer. Interrupt and
 * LoseOnTheWay lead back to Empty. Both set the status before they remove the tactic, because its
 * loss comes back through Exit, which must then find nothing left to interrupt.
 */
#include "buildings/yi_liao_shi_fight_mono.h"

#include <algorithm>

#include "buildings/build_controller.h"
#include "buildings/builds.h"
#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "combat/field_utils.h"
#include "combat/healther_move.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scroll_view.h"
#include "night/chests/chest.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "night/survivors/survivor_skin.h"
#include "rules/game_utils.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr TextId kOnTheWay{"2301"};
constexpr TextId kTurnedBack{"2302"};
constexpr TextId kCameOut{"2303"};

// One key marks the stops, the indicator line, the forced walk and the fight status, so whatever
// is set under it must be lifted under it too.
constexpr std::string_view kKey = kInfirmaryErrand;
constexpr std::string_view kLine = "Prefabs/Game/Survivor/YiLiaoShiLine";
constexpr float kDoorway = 0.75f;
constexpr float kHealInterval = 1;

float HealShare() { return ParseFloat(Tables().TbBuildGly[kInfirmary.Key()].Param0); }

void Tip(TextId text) { Canvas().ShowTip(text, CanvasUi::kTipSeconds); }

// A press on a button, a popup or a dialog over the infirmary is theirs alone. The ground of the screen on
// top, as any spot of the field, lets it through.
bool IsOnTheField(const Ref<Object>& hit) {
  if (!hit || !hit->AsWidget()) return true;
  const Ref<Object> window = Canvas().TopWindow();
  return hit == window || (hit->Has<ScrollView>() && window && hit->IsWithin(*window));
}

// A chest that lies before the infirmary takes the tap, as the screen hands it on.
bool IsOnAChest(Vec2 screenPoint) {
  return std::ranges::any_of(Pointer().HitsAt(screenPoint),
                             [](const Ref<Object>& hit) { return !!hit->TryGetInParents<Chest>(); });
}

}  // namespace

YiLiaoShiFightMono* YiLiaoShiFightMono::Instance() {
  const Ref<FightData> field = FightData::Find();
  if (!field) return nullptr;
  const Ref<YiLiaoShiFightMono> station = field->Self().TryGetInChildren<YiLiaoShiFightMono>();
  // A station already due for destruction counts as none, so callers do not start an errand on it.
  return station && !station->IsDoomed() ? station.Get() : nullptr;
}

SurvivorInst* YiLiaoShiFightMono::Patient() const {
  // The pointer is not cleared when an errand ends, so the status decides whether it still means
  // anything.
  return _status == YiLiaoShiStatus::Empty ? nullptr : _patient.get();
}

void YiLiaoShiFightMono::OnCreate() {
  Pointer().OnAnyPress.Connect(this, [this](const Ref<Object>& hit) { OnPress(hit); });
}

void YiLiaoShiFightMono::OnStart() {
  _status = YiLiaoShiStatus::Empty;
  if (const BuildPtr infirmary = Camp().YiLiaoShiBuild())
    _buildController = Builds::Instance().Controller(*infirmary);
  // Without a controller the station stays idle: IsInfirmaryStanding is false, and both taps and
  // Enter depend on it.
  if (_buildController) {
    _buildController->Child("Canvas").SetActive(true);
    RefreshView();
  }
  Game().OnSurvivorFightStatusChange.Connect(this, &YiLiaoShiFightMono::OnFightStatusChange);
  Game().OnBuildDestroy.Connect(this, &YiLiaoShiFightMono::OnBuildDestroy);
  Game().OnSurvivorPrepareDead.Connect(this, &YiLiaoShiFightMono::OnSurvivorPrepareDead);
  Game().OnGameEndHandler.Connect(this, &YiLiaoShiFightMono::OnGameEnd);
}

void YiLiaoShiFightMono::OnDestroy() {
  // Nobody may be left hidden and undying should the field be cleared with them inside; a won night has
  // brought them out already, and a retry keeps the station.
  if (_status != YiLiaoShiStatus::Empty && _buildController && !Scene().IsTearingDown()) Interrupt();
}

bool YiLiaoShiFightMono::IsInfirmaryStanding() const {
  return _buildController && _buildController->GetHealther() && !_buildController->GetHealther()->IsDead() &&
         _buildController->BuildInst()->IsUsable();
}

// Needs _buildController, which Enter has checked through IsInfirmaryStanding before any walk
// begins.
Vec2 YiLiaoShiFightMono::Door() const { return _buildController->Position(); }

// --- Taps ---

void YiLiaoShiFightMono::OnPress(const Ref<Object>& pressed) {
  if (!IsInfirmaryStanding() || _isFinish || !_isClickReady) return;
  const auto isOnTheInfirmary = [this] {
    return std::ranges::any_of(
        Physics().OverlapPoint(Camera::ToWorld(Pointer().Position()), kAllLayers),
        [this](const Ref<Collider>& hit) { return hit->Self().IsWithin(_buildController->Self()); });
  };
  // The physics query comes last and runs only when neither the interface nor a chest has claimed
  // the press.
  if (IsOnTheField(pressed) && !IsOnAChest(Pointer().Position()) && isOnTheInfirmary()) {
    if (_status == YiLiaoShiStatus::Empty) {
      SendWeakest();
    } else {
      Interrupt();
    }
  }
  // The pause follows every press that gets past the first check, including one that missed the
  // infirmary.
  _isClickReady = false;
  _clickPause.Restart(GlobalSeconds(kTapLockTime), {this, [this] { _isClickReady = true; }});
}

void YiLiaoShiFightMono::SendWeakest() const {
  Ref<SurvivorController> weakest;
  for (const Ref<SurvivorController>& figure : SurvivorManager::Instance().AllSurvivors()) {
    const SurvivorInst& survivor = figure->Survivor();
    // One who has been knocked down may still be fading out; inside, it would never come back.
    if (survivor.IsHelp || survivor.IsDead()) continue;
    // Compares plain health, not the share that is left: one with 45 of 45 is sent before one with
    // 50 of 300. On a tie the first in the list stays chosen.
    if (!weakest || survivor.Health() < weakest->Survivor().Health()) weakest = figure;
  }
  if (weakest) weakest->Survivor().AddZhanShu(kInfirmaryTactic, true);
}

// --- Tactic 1 ---

void YiLiaoShiFightMono::Enter(SurvivorInst& survivor) {
  // A ruin shelters nobody: the order from the night screen is taken back, as a tap there does nothing.
  if (!IsInfirmaryStanding()) {
    survivor.RemoveZhanShu(kInfirmaryTactic);
    return;
  }
  if (_status != YiLiaoShiStatus::Empty && _patient.get() != &survivor) {
    // Losing the tactic brings the previous patient out through Exit, which has to happen while
    // _patient still points to them.
    _patient->RemoveZhanShu(kInfirmaryTactic);
  }
  _status = YiLiaoShiStatus::Moving;
  _patient = survivor.Shared();
  _yiLiaoSurvivorController = SurvivorController::Of(survivor);
  _walk.Stop();
  _walk = StartRoutine(MoveTo());
}

void YiLiaoShiFightMono::Exit(SurvivorInst& survivor) {
  // The tactic's loss is ignored for anybody but the current patient, and once the errand is over.
  if (_status != YiLiaoShiStatus::Empty && _patient.get() == &survivor) Interrupt();
}

Routine YiLiaoShiFightMono::MoveTo() {
  if (!_yiLiaoSurvivorController) co_return;
  // The figure still has its daytime walk, so the switch to the fight movement is requested and
  // awaited. During those frames the figure can vanish or the errand can end, hence the second
  // check.
  if (_yiLiaoSurvivorController->DayWalk()) {
    _yiLiaoSurvivorController->SetToFightMoveComponent();
    while (_yiLiaoSurvivorController && _yiLiaoSurvivorController->DayWalk()) co_await NextFrame();
    if (!_yiLiaoSurvivorController || _status != YiLiaoShiStatus::Moving) co_return;
  }
  SurvivorController& figure = *_yiLiaoSurvivorController;
  figure.SetStopControlMove(kKey, true);
  figure.ForceMoveTo(Door(), false, kKey);
  figure.AddIndicateLine(kKey, kLine);
  figure.AddIndicateLinePos(kKey, Door());
  // Enter does not refresh the marks, so the Moving mark appears only once the walk has really
  // begun.
  RefreshView();
  Tip(kOnTheWay);
}

// --- On the way and inside ---

void YiLiaoShiFightMono::OnFrame() {
  if (_status == YiLiaoShiStatus::Moving) CheckArrival();
}

void YiLiaoShiFightMono::CheckArrival() {
  if (!_yiLiaoSurvivorController) return LoseOnTheWay();
  const SurvivorController& figure = *_yiLiaoSurvivorController;
  if (Distance(figure.Position(), Door()) > kDoorway) return;
  // One who has this status at the door is not turned away: the check runs each frame and takes
  // them in when it is gone.
  if (figure.GetHealther()->HasFightStatus(EffectFightStatusEnum::CaoFeng)) return;
  TakeIn();
}

void YiLiaoShiFightMono::TakeIn() {
  SurvivorController& figure = *_yiLiaoSurvivorController;
  figure.SetForceMoving();
  // Scaled to nothing rather than deactivated or destroyed, so the figure can still receive health
  // while it is out of sight.
  figure.Self().SetScale(0);
  figure.SetStop(kKey, true);
  _patient->SetIsFight(false);
  _patient->IsIgnoreDead = true;
  _patient->AddFightStatus(EffectFightStatusEnum::ZhiLiao, kKey);
  // Adding the fight status above may already have started ReissueWalk, as the state was still
  // Moving then. That routine waits a frame, finds ZhiLiao and ends without sending the patient
  // walking.
  _status = YiLiaoShiStatus::ZhiLiao;
  _healing.Repeat(kHealInterval, kHealInterval, {this, &YiLiaoShiFightMono::Heal});
  RefreshView();
}

void YiLiaoShiFightMono::Heal() {
  if (!_yiLiaoSurvivorController) return;
  _yiLiaoSurvivorController->AddHealth(GameUtils::PercentCal(_patient->FinalInitHealth(), HealShare()));
}

// Ends the errand from either state. Whatever TakeIn or MoveTo has set must be undone here, so a
// new step there needs its counterpart in the matching case.
void YiLiaoShiFightMono::Interrupt() {
  SurvivorController* figure = _yiLiaoSurvivorController.Get();
  switch (_status) {
    case YiLiaoShiStatus::Empty: return;
    case YiLiaoShiStatus::Moving:
      _status = YiLiaoShiStatus::Empty;
      _walk.Stop();
      if (figure) {
        figure->RemoveIndicateLine(kKey);
        figure->SetStopControlMove(kKey, false);
        figure->SetForceMoveFinish();
      }
      _patient->RemoveZhanShu(kInfirmaryTactic);
      RefreshView();
      Tip(kTurnedBack);
      return;
    case YiLiaoShiStatus::ZhiLiao:
      _status = YiLiaoShiStatus::Empty;
      _healing.Cancel();
      if (figure) {
        figure->SetForceMoveFinish();
        figure->RemoveIndicateLine(kKey);
        figure->SetStopControlMove(kKey, false);
      }
      _patient->RemoveZhanShu(kInfirmaryTactic);
      if (figure) {
        figure->Self().SetScale(1);
        SurvivorManager::SetShengHuaSkin(*_patient);
        // The patient reappears at a position sampled for the door, and the stop is lifted only
        // after that.
        figure->Self().SetPosition(GameUtils::SamplePosition(Door()));
        figure->SetStop(kKey, false);
      }
      // These belong to the survivor and not to the figure, so they are restored even when the
      // figure is gone.
      _patient->SetIsFight(true);
      _patient->IsIgnoreDead = false;
      _patient->RemoveFightStatus(EffectFightStatusEnum::ZhiLiao, kKey);
      Tip(kCameOut);
      RefreshView();
      return;
  }
}

// Unlike Interrupt, this shows no tip and also stops a pending recheck.
void YiLiaoShiFightMono::LoseOnTheWay() {
  _status = YiLiaoShiStatus::Empty;
  _walk.Stop();
  _recheck.Stop();
  if (SurvivorController* figure = _yiLiaoSurvivorController.Get()) {
    figure->RemoveIndicateLine(kKey);
    figure->SetStopControlMove(kKey, false);
    figure->SetForceMoveFinish();
  }
  RefreshView();
  // Else the survivor would keep the tactic when revived, and no tap could send them again.
  _patient->RemoveZhanShu(kInfirmaryTactic);
}

void YiLiaoShiFightMono::RefreshView() {
  if (!_buildController) return;
  Object& marks = _buildController->Child("Canvas/YiLiaoShi");
  marks.Child("Empty").SetActive(_status == YiLiaoShiStatus::Empty);
  marks.Child("Moving").SetActive(_status == YiLiaoShiStatus::Moving);
  marks.Child("Has").SetActive(_status == YiLiaoShiStatus::ZhiLiao);
  // The portrait is set only for a patient inside, the one state whose mark shows them.
  if (_status == YiLiaoShiStatus::ZhiLiao) SetSkin(marks.Get<Skeleton>("Has/Survivor/Icon"), *_patient);
}

// --- What goes on around it ---

Routine YiLiaoShiFightMono::ReissueWalk() {
  // Whatever changed the status sets or lifts its stop afterwards.
  co_await NextFrame();
  if (_status != YiLiaoShiStatus::Moving || !_yiLiaoSurvivorController) co_return;
  if (_yiLiaoSurvivorController->IsStopMove()) co_return;
  _yiLiaoSurvivorController->ForceMoveTo(Door(), false, kKey);
}

void YiLiaoShiFightMono::OnFightStatusChange(Healther& unit, bool) {
  if (_status != YiLiaoShiStatus::Moving || &unit != _patient.get()) return;
  // Several changes within a frame restart the wait, so they lead to one new walk order instead of
  // several.
  _recheck.Stop();
  _recheck = StartRoutine(ReissueWalk());
}

void YiLiaoShiFightMono::OnBuildDestroy(BuildInst& build) {
  if (build.isYiLiaoShi() && _status != YiLiaoShiStatus::Empty) Interrupt();
}

void YiLiaoShiFightMono::OnSurvivorPrepareDead(SurvivorInst& survivor) {
  // Only the way there matters: inside, IsIgnoreDead is set on the patient.
  if (_status == YiLiaoShiStatus::Moving && &survivor == _patient.get()) LoseOnTheWay();
}

void YiLiaoShiFightMono::OnGameEnd() {
  _isFinish = true;
  // Brings the patient out before the station is destroyed; OnDestroy then finds the state Empty
  // and has nothing to do.
  if (_status != YiLiaoShiStatus::Empty) Interrupt();
  if (_buildController) _buildController->Child("Canvas").SetActive(false);
  Self().Destroy();
}

}  // namespace velkaro
