#include "night/piles/la_ji_mono.h"

#include "app/audio_manager.h"
#include "camp/game_manager.h"
#include "camp/lifetime/stat_data.h"
#include "camp/outings/la_ji_inst.h"
#include "camp/survivors/survivor_inst.h"
#include "combat/healther_controller.h"
#include "combat/healther_move.h"
#include "config/global_keys.h"
#include "engine/anim/tweens.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "night/field/field_screens.h"
#include "night/piles/la_jis.h"
#include "night/walkers/free_walk.h"

namespace velkaro {
namespace {

constexpr AudioId kClearedSound{"524"};
constexpr std::string_view kClearingStop = "clear";
constexpr float kWalkRenewalSeconds = 0.5f;
constexpr float kOutlineDimAlpha = 0.15f;
constexpr float kOutlinePulseSeconds = 0.9f;
// The controls of the day screen come and go, and a bubble under one of them moves out from under it.
constexpr float kBubbleCheckSeconds = 0.5f;
// The bubble above the heap points down at it, and the one below points up.
constexpr std::string_view kBubbleAbovePicture = "Camp/mark-loot";
constexpr std::string_view kBubbleBelowPicture = "Camp/mark-loot-below";
// Between the tip of the bubble and the heap's picture, over its top or under its foot, whatever its height.
constexpr float kTipClearance = 0.06f;

Rect ScreenRect(const Widget& widget) {
  const Rect world = widget.WorldRect();
  return {Camera::ToScreen(world.min), Camera::ToScreen(world.max)};
}

}  // namespace

void LaJiMono::Set(std::shared_ptr<LaJiInst> pile) {
  _laji = std::move(pile);
  Object& heap = Child(std::to_string(_laji->DataId()));
  heap.SetActive(true);
  _heap = heap.Get<Sprite>();
  _outline = heap.Get<Sprite>("Outline");
  _bubbleAbove = Child("Canvas").LocalPosition();
  TweenFade(*_outline, kOutlineDimAlpha, kOutlinePulseSeconds)
      .SetEase(Ease::InOutSine)
      .Loops(kLoopForever, LoopKind::Yoyo);
}

void LaJiMono::SetMoveSurvivor(HealtherController& controller) {
  if (_healtherController == &controller) return;
  _healtherController = controller;
  _worker = std::static_pointer_cast<SurvivorInst>(controller.GetHealther());
  _state = LaJiState::Moving;
  LaJis::Instance().WorkingSurvivorIds.insert(_worker->Id());
  _worker->WorkState = SurvivorWorkStateEnum::BUSY;
  Game().NotifySurvivorChange();
}

void LaJiMono::OnFrame() {
  if (_state == LaJiState::Finish && (_bubbleTimer += Time().Delta()) >= kBubbleCheckSeconds) {
    _bubbleTimer = 0;
    KeepBubbleInReach();
  }
  if (_state != LaJiState::Moving || !_healtherController) return;
  _checkTimer += Time().Delta();
  if (_checkTimer < kWalkRenewalSeconds) return;
  _checkTimer = 0;
  if (const Ref<FreeWalk> walker = _healtherController->TryGet<FreeWalk>()) walker->ClearLaJi(*_laji);
}

void LaJiMono::OnTriggerStay(Collider& other) {
  if (_state != LaJiState::Moving || !_healtherController || _healtherController->Body() != &other) return;
  _healtherController->SetStopMove(kClearingStop, true);
  _state = LaJiState::Opening;
  StartRoutine(Clear());
}

Routine LaJiMono::Clear() {
  ++Stats().clearLajiuCounter;
  _laji->IsFinish = true;
  _healtherController->RemoveIndicateLine(kChestErrand);
  KillTweens(_outline);
  _outline->SetColor(kWhite);
  Child("Canvas/Opening").SetActive(true);
  Image& progress = Get<Image>("Canvas/Opening/Progress");
  progress.SetFill(0);
  co_await TweenProperty(progress, &Image::Fill, &Image::SetFill, 1, GlobalSeconds(kPileClearTime))
      .SetEase(Ease::Linear);

  _state = LaJiState::Finish;
  DismissWorker();
  Child("Canvas/Opening").SetActive(false);
  Child("Canvas/Finish").SetActive(true);
  KeepBubbleInReach();
  _outline->Self().SetActive(false);
  PlayAudioEffect(kClearedSound);
}

// Above the heap, or else below it, where nothing keeps the taps from it.
void LaJiMono::KeepBubbleInReach() {
  const Widget& bubble = Get<Widget>("Canvas/Finish");
  for (const bool below : {false, true}) {
    PlaceBubble(below);
    if (Screens().IsInReach(ScreenRect(bubble))) return;
  }
  PlaceBubble(false);
}

// The tail's tip goes just over the heap, or, below it, where the picture has the tail on top, just under it.
void LaJiMono::PlaceBubble(bool below) {
  Object& canvas = Child("Canvas");
  Image& bubble = Get<Image>("Canvas/Finish");
  canvas.SetLocalPosition(_bubbleAbove);
  bubble.SetPicture(below ? kBubbleBelowPicture : kBubbleAbovePicture);
  const Vec2 tip = bubble.Self().AsWidget()->WorldRect().At(bubble.GetPicture()->Anchor());
  const Rect heap = _heap->WorldBounds();
  const float target = below ? heap.min.y - kTipClearance : heap.max.y + kTipClearance;
  canvas.SetPosition(canvas.Position() + Vec2(0, target - tip.y));
}

// The day may have been ended meanwhile, and the worker sent off the field to rest.
void LaJiMono::DismissWorker() {
  if (_healtherController) _healtherController->SetStopMove(kClearingStop, false);
  LaJis::Instance().WorkingSurvivorIds.erase(_worker->Id());
  if (_worker->WorkState == SurvivorWorkStateEnum::BUSY) _worker->WorkState = SurvivorWorkStateEnum::IN_HOUSE;
  Game().NotifySurvivorChange();
}

// Night has fallen on unfinished work, and the pile is lost.
void LaJiMono::OnDisable() {
  if (_state != LaJiState::Moving && _state != LaJiState::Opening) return;
  _laji->IsFinish = true;
  if (!_healtherController) return;
  _healtherController->RemoveIndicateLine(kChestErrand);
  _healtherController->SetStopMove(kClearingStop, false);
}

}  // namespace velkaro
