/*
 * Pins a victim with a tongue that a tween first stretches and the physics step then keeps in
 * place. Seize stops the zombie, creates the tongue and starts the stretch, whose completion calls
 * StartCanRao to stop the victim and coil round it. From then on OnPhysicsStep redraws the tongue
 * at full length. Release can come at any point of this, even in mid-stretch, so it also ends a
 * stretch that is still running.
 */
#include "skills/zombies/grabs/change_she_skill.h"

#include <algorithm>

#include "combat/field_utils.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "engine/render/sprite.h"
#include "night/zombies/zombie_inst.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr std::string_view kOwnStop = "changshe";
constexpr std::string_view kTongue = "shetou";
constexpr std::string_view kTongueTemplate = "Prefabs/Game/Zombie/Zombie6Skill";
constexpr Vec2 kMouth{0.15f, 0.12f};

constexpr std::string_view kCoils = "canrao";
constexpr std::string_view kSkeleton = "Skeleton/Zombie/6/zombie6_SkeletonData";
constexpr std::string_view kCoilAnim = "舌头缠绕";
constexpr std::string_view kCoiledAnim = "舌头持续";
constexpr std::string_view kUncoilAnim = "舌头消失";

}  // namespace

float ChangeSheSkillComponent::TriggerRadius(const ZombieInst* zombie) const {
  // The table gives the radius in pixels.
  return GameUtils::ConvertPxToUnit(ParseFloat(zombie->ZombieData()->SkillParam2));
}

float ChangeSheSkillComponent::AttackInterval(const ZombieInst* zombie) const {
  return ParseFloat(zombie->ZombieData()->SkillParam1);
}

float ChangeSheSkillComponent::ContinueTime(const ZombieInst* zombie) const {
  return ParseFloat(zombie->ZombieData()->SkillParam0);
}

void ChangeSheSkillComponent::Seize(HealtherController& zombie, HealtherController& victim) {
  zombie.SetStop(kOwnStop, true);
  StrikePose(kHoldAnim);
  _sheTou = zombie.AddEffectObject(kTongue, kTongueTemplate);
  // The tongue must sit at the mouth before it is drawn, because UpdateSheTou measures the reach
  // from the tongue's own position.
  UpdateRotate(victim);
  UpdateSheTou(0);
  // The tongue arrives halfway through the strike animation, so a strike of 1 second gives a
  // stretch of 0.5.
  const float seconds = zombie.SkeletonAnimation()->AnimationLength(kSkillAnim) / 2;
  _stretch = zombie.ManageTween(TweenValue(this, 0, 1, seconds, [this](float t) { UpdateSheTou(t); }))
                 .OnComplete(this, &ChangeSheSkillComponent::StartCanRao);
}

void ChangeSheSkillComponent::UpdateRotate(const HealtherController& target) {
  const bool facesRight = _healtherController->AttackRotateToTarget(target.Position());
  _sheTou->SetLocalPosition({facesRight ? kMouth.x : -kMouth.x, kMouth.y});
}

void ChangeSheSkillComponent::UpdateSheTou(float t) {
  const HealtherController* victim = LiveVictim();
  if (!victim || IsDoomed()) return;
  const Vec2 reach = victim->Position() - _sheTou->Position();
  // The reach is measured in the world but the width is set in the zombie's scale, hence the
  // division. Halfway to a victim 3 units off, a zombie of scale 1.5 gets a width of 0.5 * 3 / 1.5
  // = 1.
  _sheTou->Get<Sprite>().SetWidth(std::clamp(t, 0.0f, 1.0f) * Length(reach) /
                                  _healtherController->Self().Scale().x);
  // The picture points left.
  _sheTou->SetRotation(AngleOf(reach) + 180);
}

void ChangeSheSkillComponent::StartCanRao() {
  HealtherController* victim = LiveVictim();
  // The victim may have died or left during the stretch, and then the hold ends at once instead of
  // running out its time.
  if (!victim || IsDoomed()) return OnSkillFinish();
  UpdateRotate(*victim);
  UpdateSheTou(1);
  _isUpdateSheTou = true;
  // The key carries the holder's id, so two zombies that hold the same victim each lift only their
  // own stop.
  victim->SetStopMove(TargetStopkey(), true);
  // If the status is refused, the victim is still stopped and the tongue still follows it; only
  // the coils are left out.
  if (!_victim->AddFightStatus(EffectFightStatusEnum::DingShen, _holder->Id())) return;
  victim->PlayEffect(kSkeleton, kFeet, kCoilAnim);
  AttachEffect(std::string(kCoils), kSkeleton).Play(kCoiledAnim, true);
}

void ChangeSheSkillComponent::OnPhysicsStep() {
  if (_isUpdateSheTou) UpdateSheTou(1);
}

void ChangeSheSkillComponent::Release() {
  // Left set, this would draw the next hold's tongue at full length while it is still stretching.
  _isUpdateSheTou = false;
  _stretch.Kill();
  if (_sheTou) _sheTou->Destroy();
  DropPose(kOwnStop);

  if (_victimFigure) _victimFigure->SetStopMove(TargetStopkey(), false);
  // The coils have one name whoever put them there, so they go only when this reports that the
  // victim is free.
  const bool isFree = _victim->RemoveFightStatus(EffectFightStatusEnum::DingShen, _holder->Id());
  HealtherController* victim = LiveVictim();
  if (!victim || !isFree) return;
  victim->RemoveEffectObject(kCoils);
  victim->PlayEffect(kSkeleton, kFeet, kUncoilAnim);
}

}  // namespace velkaro
