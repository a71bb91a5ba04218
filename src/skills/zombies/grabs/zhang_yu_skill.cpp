/*
 * Grips a building for as long as both sides last and takes a share of its maximum health every
 * second. Seize lets only an octopus whose status is accepted draw the tentacles and start the
 * crush timer; another one just stands there in the pose, with its hold still recorded.
 * OnPhysicsStep keeps up that pose and calls BreakStalemate, which puts an octopus without work
 * back to crushing or hunting once no survivors and no other kinds of zombie remain.
 */
#include "skills/zombies/grabs/zhang_yu_skill.h"

#include <algorithm>

#include "combat/effects/target_providers.h"
#include "combat/field_utils.h"
#include "combat/layers.h"
#include "combat/skills/collider_trigger_attacker.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_inst.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

// Serves as both the interval and the length of the hold, so neither runs out in play: this many
// seconds is more than 115 days.
constexpr float kForLife = 9999999;
constexpr float kBodyReach = 0.8f;
constexpr float kCrushSeconds = 1;
constexpr std::string_view kIdleAnim = "idle";
constexpr std::string_view kCrushPose = "释放技能待机";

constexpr std::string_view kTentacles = "zhangyu";
constexpr std::string_view kSkeleton = "Skeleton/Zombie/21/zombie21_SkeletonData";
constexpr std::string_view kRiseAnim = "触手伸出";
constexpr std::string_view kSqueezeAnim = "触手持续";
constexpr std::string_view kSinkAnim = "触手消失";
constexpr Vec2 kSinkOffset{0, -1};

// The zombies are checked first, so survivors are looked for only when every zombie left is of
// this kind.
bool HasFieldToItself(const cfg::Zombie& kind) {
  const auto isOfKind = [&](const ZombiePtr& zombie) { return zombie->DataId() == kind.Id; };
  return std::ranges::all_of(Fight().Zombies(), isOfKind) &&
         TypeRangeTargetProvider(HealtherType::kSurvivor, false).Healthers().empty();
}

}  // namespace

float ZhangYuSkillComponent::TriggerRadius(const ZombieInst* zombie) const {
  // The body's reach comes on top of the table's distance, so a distance of 0.5 units triggers at
  // 1.3.
  return GameUtils::ConvertPxToUnit(ParseFloat(zombie->ZombieData()->SkillParam0)) + kBodyReach;
}

float ZhangYuSkillComponent::AttackInterval(const ZombieInst*) const { return kForLife; }

float ZhangYuSkillComponent::ContinueTime(const ZombieInst*) const { return kForLife; }

void ZhangYuSkillComponent::OnInitTriggerAttack(ColliderTriggerAttacker& attacker) {
  attacker.Circle().SetMeets(kObstacleLayer);
}

void ZhangYuSkillComponent::Seize(HealtherController& zombie, HealtherController& victim) {
  StrikePose(kCrushPose);
  zombie.AttackRotateToTarget(victim.Position());
  // The hold stands even when the status is refused: _victim stays set without a running timer,
  // which is the state that BreakStalemate looks for.
  if (!_victim->AddFightStatus(EffectFightStatusEnum::DingShen, _holder->Id())) return;

  Skeleton& tentacles = AttachEffect(std::string(kTentacles), kSkeleton);
  tentacles.Self().SetScale(tentacles.Self().Scale() / 2.0f);
  // AttachEffect has placed the effect in the victim's local space. This sets it again in world
  // units, so the victim's scale does not stretch the offset.
  tentacles.Self().SetPosition(victim.Position() + kFeet);
  tentacles.SetSortingOrder(0);
  tentacles.Play(kRiseAnim);
  tentacles.Queue(kSqueezeAnim, true);
  StartCrushing();
}

void ZhangYuSkillComponent::StartCrushing() {
  // The first blow also waits a full second after the grip.
  _crush.Repeat(kCrushSeconds, kCrushSeconds, {this, &ZhangYuSkillComponent::TriggerDamage});
}

void ZhangYuSkillComponent::OnPhysicsStep() {
  // _victim comes first, because _holder is not set until the first hold.
  if (!_victim || IsDoomed() || !_holder->HasTransform()) return;
  if (LiveVictim()) KeepPose();
  BreakStalemate();
}

// Covers two cases. An octopus whose building stands but which has no timer starts to crush it.
// One whose building has fallen is given a fresh component, as its own would have to wait out
// kForLife before it could trigger again.
void ZhangYuSkillComponent::BreakStalemate() {
  const bool isCrushing = LiveVictim() && _crush.IsPending();
  if (isCrushing || _holder->IsSkillInvalid() || !HasFieldToItself(Kind())) return;
  if (LiveVictim()) return StartCrushing();
  Self().Destroy();
  _healtherController->AddEffectComponent<ZhangYuSkillComponent>().Set(*_healtherController);
}

// It walks on to the wall after it has taken hold, and the halt there would leave it idling.
void ZhangYuSkillComponent::KeepPose() {
  Skeleton& skin = *_healtherController->SkeletonAnimation();
  if (skin.IsPlaying(kIdleAnim)) skin.Play(kCrushPose, true);
}

void ZhangYuSkillComponent::TriggerDamage() {
  HealtherController* building = LiveVictim();
  if (!building || IsDoomed()) return;
  // A share of 0.05 on a building with 400 maximum health makes 20 a blow, however much it has
  // left.
  const float damage = ParseFloat(Kind().SkillParam1) * static_cast<float>(_victim->FinalInitHealth());
  building->OnDamage(DamageContext(_holder, _victim, damage));
}

void ZhangYuSkillComponent::Release() {
  _crush.Cancel();
  // Tentacles stay on a building that is still held by another, since they go by a shared name.
  const bool isFree = _victim->RemoveFightStatus(EffectFightStatusEnum::DingShen, _holder->Id());
  HealtherController* building = LiveVictim();
  if (!building || !isFree) return;
  building->RemoveEffectObject(kTentacles);
  // The sinking is played at a point in the world and not on the building, one unit below its
  // position.
  GameUtils::PlaySkeletonEffect(kSkeleton, building->Position() + kSinkOffset, kSinkAnim);
}

}  // namespace velkaro
