/*
 * Runs the life of a hold for the kinds that derive from it. OnTrigger stores the holder, the
 * victim and its figure and then calls Seize; OnSkillFinish calls Release while all three are
 * still set, and clears the victim afterwards. A null _victim means that there is no hold, so a
 * second finish does nothing.
 */
#include "skills/zombies/grabs/grab_skill_component.h"

#include "combat/field_utils.h"
#include "engine/anim/skeleton.h"
#include "skills/zombies/zombie_skill_handler.h"

namespace velkaro {
namespace {

constexpr std::string_view kFinishAnim = "skill finish";

}  // namespace

void GrabSkillComponent::OnTrigger(ZombieInst*, const HealtherPtr& target) {
  // A table whose interval is shorter than the hold must not leave the last victim held for good.
  OnSkillFinish();
  // Tested before anything is stored, so such a target leaves no hold behind to be released.
  if (!target->HasTransform()) return;
  _holder = _healtherController->GetHealther();
  _victim = target;
  _victimFigure = target->Controller();
  PlaySkillAudio(Kind());
  Seize(*_healtherController, *_victimFigure);
}

void GrabSkillComponent::OnSkillFinish() {
  if (!_victim) return;
  // A hold may end early, and its timer must not go on to cut the next one short.
  _finishTimer.Cancel();
  Release();
  _victim = nullptr;
  _victimFigure = nullptr;
}

HealtherController* GrabSkillComponent::LiveVictim() const {
  return _victim && !_victim->IsDead() ? _victimFigure.Get() : nullptr;
}

void GrabSkillComponent::StrikePose(std::string_view pose) {
  // Or the walk would be queued ahead of the pose.
  _healtherController->SetToIdle();
  if (_healtherController->PlayTempAnim(kSkillAnim))
    _healtherController->SkeletonAnimation()->Queue(pose, true);
}

void GrabSkillComponent::DropPose(std::string_view stopKey) {
  // Release also runs for a zombie that has left, which has no pose or walk to go back to.
  if (!_holder->HasTransform()) return;
  _healtherController->SetStop(stopKey, false);
  // The pose was queued as a loop, so another animation has to replace it.
  _healtherController->PlayTempAnim(kFinishAnim);
  _healtherController->RemoteRotate(RotatePriority::Attack);
}

Skeleton& GrabSkillComponent::AttachEffect(std::string name, std::string_view skeleton) {
  Skeleton& effect = GameUtils::CreateSkeletonEffect(skeleton);
  effect.Self().SetName(std::move(name));
  effect.Self().SetLocalPosition(kFeet);
  _victimFigure->SetEffectObjectParent(effect.Self());
  return effect;
}

}  // namespace velkaro
