/*
 * Sends a blood effect from the place of a kill to the ghoul. The ghoul's position is read again
 * at each physics step, so the blood follows a moving target. It is only for show, and no health
 * changes here.
 */
#include "skills/mutations/sheng_hua6_anim_component.h"

#include "combat/field_utils.h"
#include "combat/healther_controller.h"
#include "engine/anim/skeleton.h"

namespace velkaro {
namespace {

constexpr std::string_view kBloodEffect = "Skeleton/Role/食尸鬼能力_SkeletonData";
constexpr std::string_view kFlightAnim = "血飞到人身上";
constexpr std::string_view kArrivalAnim = "移到人身上后出现的";
constexpr Vec2 kArrivalOffset{0, -0.3f};
constexpr float kFlySpeed = 6;
constexpr float kArrivalDistance = 0.1f;

}  // namespace

void ShengHua6AnimComponent::Fly(Vec2 from, HealtherController& ghoul) {
  Skeleton& blood = GameUtils::CreateSkeletonEffect(kBloodEffect);
  blood.Self().SetPosition(from);
  blood.Play(kFlightAnim, true);
  blood.Self().Add<ShengHua6AnimComponent>().Set(ghoul);
}

void ShengHua6AnimComponent::Set(HealtherController& target) { _target = target; }

void ShengHua6AnimComponent::OnPhysicsStep() {
  if (IsDoomed()) return;
  // If the ghoul's figure goes while the blood is in flight, the blood has nowhere to land and is
  // removed.
  if (!_target) return Self().Destroy();
  if (Distance(Self().Position(), _target->Position()) < kArrivalDistance) {
    _target->PlayEffect(kBloodEffect, kArrivalOffset, kArrivalAnim);
    Self().Destroy();
  } else {
    // The speed is per second, so it is scaled by the length of a step; a step of 0.02 seconds
    // would move the blood 0.12 units.
    Self().SetPosition(MoveTowards(Self().Position(), _target->Position(), kFlySpeed * kPhysicsStep));
  }
}

}  // namespace velkaro
