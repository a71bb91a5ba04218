/*
 * Drains a unit by a repeating timer, a share of its maximum health at a time. Bleeding starts its
 * timer once, in OnCreate, so a later Set changes only the unit and the share; digestion starts it
 * anew in Set, with a first delay of its own.
 */
#include "skills/zombies/hits/health_loss_components.h"

#include "combat/field_utils.h"
#include "combat/fight_log.h"
#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"

namespace velkaro {
namespace {

constexpr float kTickSeconds = 1;
constexpr std::string_view kBloodEffect = "流血_SkeletonData";

}  // namespace

void HealthLossComponent::StartTicking(float startTime) {
  // Without this, a second Set on a digested victim could leave two timers draining it.
  _ticks.Cancel();
  _ticks.Repeat(startTime, kTickSeconds, {this, [this] {
                                            // The unit may go away between two ticks.
                                            if (!IsDoomed() && _healtherController) Trigger();
                                          }});
}

float HealthLossComponent::Loss() const {
  // A share of 0.02 with 500 maximum health takes 10 a tick, whatever health is left.
  return _healthPercent * static_cast<float>(_healtherController->GetHealther()->FinalInitHealth());
}

void HealthLossComponent::Trigger() { _healtherController->AddHealth(-SaturateToInt(Loss())); }

void LiuXueComponent::Set(HealtherController& unit, float share) {
  _healtherController = unit;
  _healthPercent = share;
}

void LiuXueComponent::OnCreate() {
  // The first loss is a second away, which leaves time for Set to name the unit; a tick without
  // one does nothing.
  StartTicking(kTickSeconds);
  Skeleton& blood = GameUtils::CreateSkeletonEffect(kBloodEffect);
  blood.Self().SetParent(Self());
  blood.Self().SetLocalPosition(kFeet);
  blood.Play("on", true);
}

void LiuXueComponent::Trigger() {
  LogFight("Trigger LiuXue:{}", FormatFloat(Loss()));
  HealthLossComponent::Trigger();
}

void ReduceBloodEffectComponent::Set(HealtherController& unit, float share, float startTime) {
  _healtherController = unit;
  _healthPercent = share;
  StartTicking(startTime);
}

}  // namespace velkaro
