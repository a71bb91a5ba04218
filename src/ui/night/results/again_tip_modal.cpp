/*
 * Holds the game between a granted retry and the fight, then counts 3, 2, 1 before it goes on.
 * `_isCounting` decides which of two sets of parts is shown and bars a second countdown; enabling
 * the modal returns it to the first set.
 */
#include "ui/night/results/again_tip_modal.h"

#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "ui/framework/canvas_ui.h"

namespace velkaro {
namespace {

constexpr int kCountFrom = 3;
constexpr float kShrinkSeconds = 0.01f;
constexpr float kGrowSeconds = 0.3f;

// Takes about 0.31 seconds, so each pop is over before the next number comes a second later.
void Pop(Object& number) {
  Sequence(number)
      .Append(TweenScale(number, 0, kShrinkSeconds))
      .Append(TweenScale(number, 1, kGrowSeconds))
      .RealTime();
}

}  // namespace

void AgainTipModal::OnCreate() {
  AddEventListener(Self()).OnClick(this, &AgainTipModal::BeginCountdown);
  AddEventListener("StartButton").OnClick(this, &AgainTipModal::BeginCountdown);
}

void AgainTipModal::OnEnable() {
  ShowStage(/*counting=*/false);
  SetLabelArgs("Tit1", {FormatFloat(Global(kRetryHealthShare) * 100) + "%"});
}

void AgainTipModal::ShowStage(bool counting) {
  _isCounting = counting;
  for (const char* part : {"Card", "Tit1", "Tit2", "StartButton"}) SetShown(part, !counting);
  for (const char* part : {"Tit1Start", "EnterTipNum"}) SetShown(part, counting);
}

// Card and button both lead here, and taps still arrive during the count. Without the test each
// would start another routine ending in `AgainGame`.
void AgainTipModal::BeginCountdown() {
  if (_isCounting) return;
  ShowStage(/*counting=*/true);
  StartRoutine(ShowTip());
}

Routine AgainTipModal::ShowTip() {
  for (int count = kCountFrom; count > 0; --count) {
    SetLabel("EnterTipNum/Text", count);
    Pop(Child("EnterTipNum"));
    co_await RealSeconds(1);
  }
  Canvas().CloseModal();
  Game().AgainGame();
}

}  // namespace velkaro
