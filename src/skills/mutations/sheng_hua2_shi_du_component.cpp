/*
 * Drains the victim's health on a repeating timer while a looping tween tints its skeleton. Set
 * starts both, and OnDestroy ends the tint and restores the normal colour. A victim without a
 * skeleton is still drained.
 */
#include "skills/mutations/sheng_hua2_shi_du_component.h"

#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"

namespace velkaro {
namespace {

constexpr float kTickSeconds = 1;
constexpr Color kPulseTints[] = {Color::Rgb(0xEB5FFF), Color::Rgb(0x48B35F)};
constexpr float kPulseStepSeconds = 0.5f;

}  // namespace

void ShengHua2ShiDuComponent::Set(HealtherController& victim, const ShengHuaInst& mutation) {
  if (_healtherController) return;
  _healtherController = victim;
  _shengHuaInst = mutation;
  _skeletonAnimation = victim.SkeletonAnimation();
  _tick.Repeat(0, kTickSeconds, {this, &ShengHua2ShiDuComponent::Trigger});
  if (_skeletonAnimation) StartPulse();
}

void ShengHua2ShiDuComponent::StartPulse() {
  const Sequence pulse(this);
  for (const Color tint : kPulseTints) {
    // The tween holds its own reference and tests it at each step, since the skeleton may go
    // first.
    const auto dye = [skin = _skeletonAnimation, tint](float share) {
      if (skin) skin->SetColor(Lerp(kWhite, tint, share));
    };
    // Each tint fades in and out again, so one loop of the two takes 4 × 0.5 = 2 seconds.
    pulse.Append(TweenValue(this, 0, 1, kPulseStepSeconds, dye));
    pulse.Append(TweenValue(this, 1, 0, kPulseStepSeconds, dye));
  }
  _pulse = _healtherController->ManageTween(pulse.Loops(kLoopForever));
}

void ShengHua2ShiDuComponent::Trigger() {
  if (IsDoomed() || !_healtherController || !_healtherController->GetHealther()) return;
  const auto maximum = static_cast<float>(_healtherController->GetHealther()->FinalInitHealth());
  // The loss is taken from the maximum, not from what is left: a share of 0.05 costs a victim with
  // a maximum of 200 10 health per tick, however weak it already is.
  _healtherController->AddHealth(-RoundToInt(_shengHuaInst.LevelParam() * maximum));
}

void ShengHua2ShiDuComponent::OnDestroy() {
  // The pulse has to stop before the colour is reset, or it could tint the skeleton again.
  _pulse.Kill();
  if (_skeletonAnimation) _skeletonAnimation->SetColor(kWhite);
}

}  // namespace velkaro
