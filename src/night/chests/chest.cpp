#include "night/chests/chest.h"

#include <algorithm>

#include "app/audio_manager.h"
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/rewards/reward_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/healther_move.h"
#include "config/global_keys.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/fight_manager.h"
#include "night/survivors/survivor_controller.h"
#include "night/survivors/survivor_manager.h"
#include "rules/game_utils.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr AudioId kDropSound{"433"};
constexpr AudioId kOpenSound{"434"};
constexpr TextId kNobodyFree{"1993"};
constexpr TextId kFoundWeapon{"1994"};
constexpr TextId kFoundItems{"1995"};
constexpr TextId kCalledOff{"1996"};
constexpr TextId kVanished{"1997"};

constexpr std::string_view kOpeningStop = "OpenChest";
constexpr std::string_view kMoveMark = "Canvas/Working/Move";
constexpr std::string_view kOpeningMark = "Canvas/Working/Opening";
constexpr int kProgressTween = 7;

// What takes taps and arrivals.
constexpr Rect kBox{{-0.5f, -0.3f}, {0.5f, 0.7f}};
constexpr Rect kBoxWithButton{{-0.5f, -0.75f}, {0.5f, 0.75f}};

constexpr float kFoldedScale = 0.1f;
constexpr float kFoldSeconds = 0.4f;
constexpr float kOpenedPause = 0.1f;
constexpr float kOpenedFadeSeconds = 1;
constexpr float kClockFadeSeconds = 0.2f;
constexpr float kTimeoutPause = 0.8f;
constexpr float kTimeoutFadeSeconds = 0.5f;
// After the last zombie, the night waits no longer than this for a unit that says it is on its way.
constexpr float kMaxOvertime = 20;
// Between the hint above a chest and a counter under it.
constexpr float kHintClearance = 0.05f;

bool AreZombiesFinished() { return Fight().IsZombieFinish(); }

bool IsAnyHintShown() {
  return std::ranges::any_of(
      Fight().AllChests(), [](const Ref<Chest>& chest) { return chest->Child("Canvas/Tip").IsActiveSelf(); });
}

Rect LaidOutRect(const Object& part) {
  const Widget& widget = part.Get<Widget>();
  widget.EnsureLayout();
  return widget.WorldRect();
}

// The first of these counters that the part lies over, if any.
const Rect* CoveredCounter(const Object& part, const std::vector<Rect>& counters) {
  const Rect rect = LaidOutRect(part);
  const auto covered =
      std::ranges::find_if(counters, [&](const Rect& counter) { return rect.Overlaps(counter); });
  return covered == counters.end() ? nullptr : &*covered;
}

bool CanBeSent(const Ref<SurvivorController>& unit) {
  return !unit->Survivor().IsHelp && !unit->Survivor().HasFightStatus(EffectFightStatusEnum::CaoFeng) &&
         !unit->IsStopMove() && !unit->IsStopControlMove() && !unit->IsForceMoving();
}

void AnnounceReward(const RewardItem& reward) {
  const InventoryItem& item = *reward.inventoryItem;
  const std::string name = Translate(TextId(item.Name));
  if (item.Type == ItemType::Weapon) {
    Canvas().ShowTip({kFoundWeapon, {name, item.Level}});
  } else {
    Canvas().ShowTip({kFoundItems, {name, reward.num}});
  }
}

}  // namespace

void Chest::OnCreate() {
  _hintAboveAt = Child("Canvas/Tip/Above").AnchoredPosition();
  AddEventListener("Canvas/Close").OnClick(this, &Chest::OnCloseClick);
  HideClose();
  Game().OnSurvivorFightStatusChange.Connect(this, &Chest::OnUnitStatusChange);
  Game().OnSurvivorPrepareDead.Connect(this, &Chest::OnUnitKnockedDown);
}

void Chest::OnStart() {
  PlayAudioEffect(kDropSound);
  StartRoutine(CountDown());
  if (PersistentData::GetInt(kChestHintKey) != 0) return;
  // A hint beside which it fell makes way for its counter.
  for (const Ref<Chest>& other : Fight().AllChests()) {
    if (other != this && other->Child("Canvas/Tip").IsActiveSelf()) other->ShowHint();
  }
  // The dog may have set out for it as it fell, and then it waits for no tap.
  if (IsIdle() && !IsAnyHintShown()) ShowHint();
}

void Chest::ShowClose(bool show) {
  SetShown("Canvas/Close", show);
  const Rect& box = show ? kBoxWithButton : kBox;
  Get<Collider>().SetShape(Shape::Box(box.Center(), box.Size()));
}

// Beside the chest, on the side that faces the middle of the screen. The counters of the chests around stay
// in sight: the hint takes the other side when one lies there, and else stands above the chest, over the
// counters of those piled on it.
void Chest::ShowHint() {
  SetShown("Canvas/Tip", true);
  std::vector<Rect> counters;
  for (const Ref<Chest>& other : Fight().AllChests()) {
    if (other != this && other->Child("Canvas/Time").IsActive())
      counters.push_back(LaidOutRect(other->Child("Canvas/Time")));
  }
  Object& tip = Child("Canvas/Tip");
  Object& side = Child("Canvas/Tip/Side");
  Object& above = Child("Canvas/Tip/Above");
  side.SetActive(true);
  above.SetActive(false);
  const float towardsMiddle = Position().x < 0 ? -1 : 1;
  for (const float facing : {towardsMiddle, -towardsMiddle}) {
    tip.SetScale({facing, 1});
    Child("Canvas/Tip/Side/Text").SetScale({facing, 1});
    if (!CoveredCounter(side, counters)) return;
  }
  side.SetActive(false);
  above.SetActive(true);
  tip.SetScale(1);
  above.SetAnchoredPosition(_hintAboveAt);
  for (size_t lifts = 0; lifts < counters.size(); ++lifts) {
    const Rect* covered = CoveredCounter(above, counters);
    if (!covered) return;
    above.SetPosition(above.Position() + Vec2(0, covered->max.y - LaidOutRect(above).min.y + kHintClearance));
  }
}

// Chests dropped together would bury each other under their hints, so one shows it at a time. When that chest
// goes untapped, the hint moves on to the oldest one still waiting.
void Chest::HideHint() {
  if (!Child("Canvas/Tip").IsActiveSelf()) return;
  SetShown("Canvas/Tip", false);
  if (PersistentData::GetInt(kChestHintKey) != 0 || AreZombiesFinished()) return;
  for (const Ref<Chest>& other : Fight().AllChests()) {
    if (other != this && other->IsIdle()) {
      other->ShowHint();
      return;
    }
  }
}

HealtherController* Chest::NowSurvivorController() const {
  return IsIdle() || IsOpened() ? nullptr : _moveSurvivorController.Get();
}

bool Chest::IsTakenByDog() const { return NowSurvivorController() && !_opener->Is<SurvivorInst>(); }

// --- The player's taps ---

void Chest::OnPointerClick(const PointerEvent&) {
  if (!std::exchange(_isClickReady, false)) return;
  After(
      GlobalSeconds(kTapLockTime), [this] { _isClickReady = true; }, TimeKind::Real);
  if (IsIdle()) {
    SendNearestSurvivor();
  } else if (IsUnderWay() && !AreZombiesFinished()) {
    CallOff();
  }
}

void Chest::SendNearestSurvivor() {
  if (Child("Canvas/Tip").IsActiveSelf()) {
    PersistentData::SetInt(kChestHintKey, 1);
    PersistentData::Save();
    HideHint();
  }
  const Ref<SurvivorController> nearest = GameUtils::FindMinDistance(
      SurvivorManager::Instance().AllSurvivors(), Position(),
      [](const auto& unit) { return unit->Position(); }, CanBeSent);
  if (nearest) {
    SetMoveSurvivor(*nearest);
  } else {
    Canvas().ShowTip(kNobodyFree);
  }
}

// Like a tap on the chest. Holding the unit for later would keep it waiting until the chest vanished: nothing
// that stops it comes to an end and sends it on again.
void Chest::OnCloseClick() {
  if (IsUnderWay() && !AreZombiesFinished()) CallOff();
}

// --- The unit on its way ---

void Chest::SetMoveSurvivor(HealtherController& unit) {
  if (_moveSurvivorController == &unit || !(IsIdle() || IsUnderWay())) return;
  KillTweens(Child("Canvas/Working"));
  Child("Canvas/Working").SetScale(1);
  SetShown(kOpeningMark, false);
  SetShown(kMoveMark, true);
  if (!AreZombiesFinished()) ShowClose(true);
  _status = ChestStatus::SurvivorMoving;
  _moveSurvivorController = unit;
  _opener = unit.GetHealther();
  // A new errand: a unit that was kept from an earlier one and is sent again opens the chest even if it
  // already stands on it.
  _isWaitSurvivorRecoverAction = false;

  if (const Ref<Sprite> line = unit.AddIndicateLine(kChestErrand, "Prefabs/Game/Survivor/ChestLine")) {
    line->SetColor(kWhite.WithAlpha(1 - Global(kErrandLineTransparency)));
  }
  unit.ForceMoveTo(Position(), false, kChestErrand);
  unit.SetStopControlMove(kChestErrand, true);
  if (auto* survivor = _opener->As<SurvivorInst>()) survivor->AddZhanShu(kOpenChestTactic, false);
  // Sent by a tactic or the dog, it no longer waits for the tap that its hint asks for.
  HideHint();
}

void Chest::OnTriggerEnter(Collider& other) {
  if (_status != ChestStatus::SurvivorMoving || !_moveSurvivorController) return;
  if (_moveSurvivorController->Body() != &other) return;
  _status = ChestStatus::Opening;
  _opening = StartRoutine(Open());
}

void Chest::OnTriggerStay(Collider& other) {
  if (!_isWaitSurvivorRecoverAction) OnTriggerEnter(other);
}

void Chest::OnUnitKnockedDown(SurvivorInst& survivor) {
  if (IsUnderWay() && &survivor == _opener.get()) CallOff();
}

void Chest::OnUnitStatusChange(Healther& unit, bool added) {
  if (!IsUnderWay() || &unit != _opener.get()) return;
  if (added && unit.HasFightStatus(EffectFightStatusEnum::CaoFeng)) {
    Interrupt();
  } else if (added) {
    _heldCheck.Stop();
    _heldCheck = StartRoutine(InterruptIfHeld());
  } else if (_isWaitSurvivorRecoverAction) {
    _freeCheck.Stop();
    _freeCheck = StartRoutine(ResumeIfFree());
  }
}

// A status is announced before the stop that comes with it is set or cleared, so these two look a frame
// later.
Routine Chest::InterruptIfHeld() {
  co_await NextFrame();
  if (!IsUnderWay() || !_moveSurvivorController) co_return;
  const auto reasons = _moveSurvivorController->StopMoveKeys();
  if (reasons.size() > reasons.count(kOpeningStop)) Interrupt();
}

Routine Chest::ResumeIfFree() {
  co_await NextFrame();
  if (_status != ChestStatus::SurvivorMoving || !_moveSurvivorController) co_return;
  if (_moveSurvivorController->IsStopMove()) co_return;
  _isWaitSurvivorRecoverAction = false;
  _moveSurvivorController->ForceMoveTo(Position(), false, kChestErrand);
}

bool Chest::IsUnitComing() const {
  if (_isWaitSurvivorRecoverAction || !_moveSurvivorController || _opener->IsDead()) return false;
  const HealtherMove* move = _moveSurvivorController->Move();
  return move && move->IsForceMoving() && move->ForceMoveKey() == kChestErrand &&
         Get<Collider>().Bounds().Contains(move->TargetPos());
}

// --- Stopping it ---

void Chest::Stop(const HealtherController& unit) {
  if (IsUnderWay() && _moveSurvivorController == &unit) CallOff();
}

void Chest::CallOff() {
  // First, because taking the tactic away brings the tactics manager back to `Stop`.
  _status = ChestStatus::Wait;
  _opening.Stop();
  LetUnitGo();
  HideClose();
  _moveSurvivorController = nullptr;
  Canvas().ShowTip(kCalledOff);
  TweenScale(Child("Canvas/Working"), {1, kFoldedScale}, kFoldSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, [this] {
        SetShown(kMoveMark, false);
        SetShown(kOpeningMark, false);
      });
  // Waiting for a tap again: a unit sent without one took the hint away, which comes back unless another
  // chest shows it.
  if (PersistentData::GetInt(kChestHintKey) == 0 && !AreZombiesFinished() && !IsAnyHintShown()) ShowHint();
  Game().NotifyChestOpenIntercept(*this, *std::exchange(_opener, nullptr));
}

// The unit stays the chest's, and is sent again when it recovers.
void Chest::Interrupt() {
  _isWaitSurvivorRecoverAction = true;
  _status = ChestStatus::SurvivorMoving;
  _opening.Stop();
  SetShown(kMoveMark, true);
  SetShown(kOpeningMark, false);
  // Releasing it may make the chest forget it.
  const HealtherPtr opener = _opener;
  ReleaseUnit();
  Game().NotifyChestOpenIntercept(*this, *opener);
}

void Chest::EndErrand() {
  if (!_moveSurvivorController) return;
  _moveSurvivorController->SetForceMoveFinish();
  _moveSurvivorController->RemoveIndicateLine(kChestErrand);
}

void Chest::ReleaseUnit() {
  if (!_moveSurvivorController) return;
  _moveSurvivorController->SetStopControlMove(kChestErrand, false);
  // Last, because the unit may strike at once and be felled in return, which calls the opening off.
  _moveSurvivorController->SetStop(kOpeningStop, false);
}

void Chest::DropTactic() {
  if (auto* survivor = _opener ? _opener->As<SurvivorInst>() : nullptr)
    survivor->RemoveZhanShu(kOpenChestTactic);
}

void Chest::LetUnitGo() {
  DropTactic();
  EndErrand();
  ReleaseUnit();
}

// --- The three ways out ---

Routine Chest::Open() {
  EndErrand();
  SetShown(kMoveMark, false);
  _moveSurvivorController->SetStop(kOpeningStop, true);
  _moveSurvivorController->StopMoveAnim();
  if (const AnimationEntryPtr unpack =
          IsTakenByDog() ? _moveSurvivorController->PlayTempAnim("open") : nullptr) {
    _moveSurvivorController->SkeletonAnimation()->Queue("unlock", true);
    co_await Seconds(unpack->Length());
  }

  SetShown(kOpeningMark, true);
  Image& progress = Child(kOpeningMark).Get<Image>("Progress");
  KillTweens(progress);
  progress.SetFill(0);
  if (!AreZombiesFinished()) {
    co_await TweenProperty(progress, &Image::Fill, &Image::SetFill, 1, GlobalSeconds(kChestOpenTime))
        .SetEase(Ease::Linear)
        .Id(kProgressTween)
        .Link(this);
  }

  // Before the listeners, so that nothing they do can keep the night from ending.
  StartRoutine(Vanish(kOpenedPause, kOpenedFadeSeconds));
  ShowOpened();
  ReleaseUnit();
  DropTactic();
  Game().NotifyChestOpen(*this);
  AnnounceReward(Game().Rewards().GenerateRewardItem());
}

void Chest::OnPhysicsStep() {
  if (!AreZombiesFinished()) return;
  if (IsIdle()) {
    OpenByItself();
  } else if (_status == ChestStatus::Opening) {
    CompleteTweens(this, kProgressTween);
  } else if (_status == ChestStatus::SurvivorMoving) {
    _overtime += kPhysicsStep;
    if (!IsUnitComing() || _overtime > kMaxOvertime) OpenByItself();
  }
}

void Chest::OpenByItself() {
  StartRoutine(Vanish(0, kOpenedFadeSeconds));
  ShowOpened();
  LetUnitGo();
  Game().Rewards().GenerateRewardItem();
}

void Chest::ShowOpened() {
  _status = ChestStatus::Opened;
  ++Stats().openChestCounter;
  PlayAudioEffect(kOpenSound);
  Get<Sprite>("Picture").SetPicture("Camp/chest-open");
  KillTweens(Child("Canvas/Working"));
  Child("Canvas/Working").SetScale(1);
  SetShown(kOpeningMark, true);
  Child(kOpeningMark).Child("Finish").SetActive(true);
  Child(kOpeningMark).Child("Dial").SetActive(false);
  Child(kOpeningMark).Child("Progress").SetActive(false);
  SetShown(kMoveMark, false);
  SetShown("Canvas/Time", false);
  HideHint();
  HideClose();
}

Routine Chest::CountDown() {
  for (int left = Global(kChestLifetime); left > 0; --left) {
    SetLabel("Canvas/Time", left);
    co_await Seconds(1);
    if (AreZombiesFinished()) co_return;
    while (_status == ChestStatus::Opening) co_await NextFrame();
    if (IsOpened()) co_return;
  }
  TimeOut();
}

void Chest::TimeOut() {
  _status = ChestStatus::Timeout;
  StartRoutine(Vanish(kTimeoutPause, kTimeoutFadeSeconds));
  _opening.Stop();
  LogInfo("Timeout");
  SetShown(kOpeningMark, false);
  SetShown(kMoveMark, false);
  HideHint();
  SetShown("Canvas/Timeout", true);
  HideClose();
  Canvas().ShowTip(kVanished);
  LetUnitGo();
  TweenFade(Get<Widget>("Canvas/Time"), 0, kClockFadeSeconds).SetEase(Ease::Linear);
}

Routine Chest::Vanish(float delay, float fadeSeconds) {
  co_await Seconds(delay);
  for (const char* part : {"Picture", "Shadow"})
    TweenFade(Get<Sprite>(part), 0, fadeSeconds).SetEase(Ease::Linear);
  co_await TweenFade(Get<Widget>("Canvas"), 0, fadeSeconds).SetEase(Ease::Linear);
  Self().Destroy();
  Fight().NotifyChestFinish(*this);
}

}  // namespace velkaro
