/*
 * Keeps a zombie and its victim busy with a game whose result is drawn at the start and revealed
 * at the end. Seize stops both, takes the victim out of the fight, hangs the cube over its head
 * and rolls _isSuccess, while an event in the strike animation sends the envelope across. Release
 * puts both sides back and only then shows the result and deals the damage of a failed game.
 */
#include "skills/zombies/grabs/zombie29_skill.h"

#include "app/audio_manager.h"
#include "combat/field_utils.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tweens.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "night/zombies/zombie_inst.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

constexpr AudioId kSolvedSound{"431"};
constexpr AudioId kFailedSound{"432"};

// Of both stops, and the name of the cube.
constexpr std::string_view kKey = "zs29";
constexpr std::string_view kWalkAnim = "walk";
constexpr std::string_view kLetterBone = "信";

constexpr std::string_view kSkeleton = "Skeleton/Zombie/29/zombie29_SkeletonData";
constexpr std::string_view kEnvelopeAnim = "信封飘动";
constexpr std::string_view kCubeAnim = "魔方";
constexpr std::string_view kSolvedAnim = "游戏胜利";
constexpr std::string_view kFailedAnim = "游戏失败";
constexpr Vec2 kOverhead{0, 0.8f};
constexpr float kFlightSeconds = 0.2f;

}  // namespace

float Zombie29SkillComponent::TriggerRadius(const ZombieInst* zombie) const {
  return GameUtils::ConvertPxToUnit(ParseFloat(zombie->ZombieData()->SkillParam2));
}

float Zombie29SkillComponent::AttackInterval(const ZombieInst* zombie) const {
  return ParseFloat(zombie->ZombieData()->SkillParam1);
}

float Zombie29SkillComponent::ContinueTime(const ZombieInst* zombie) const {
  return ParseFloat(zombie->ZombieData()->SkillParam3);
}

void Zombie29SkillComponent::Seize(HealtherController& zombie, HealtherController& victim) {
  zombie.SetStop(kKey, true);
  // If the animation is not played there is no event to wait for: the envelope is missing, but the
  // hold goes ahead.
  if (const AnimationEntryPtr post = zombie.PlayTempAnim(kSkillAnim)) {
    post->OnEvent.Connect(this, &Zombie29SkillComponent::PlayXinFengAnim);
  }
  victim.SetStop(kKey, true);
  victim.StopMoveAnim();
  _victim->SetIsFight(false);

  Skeleton& cube = AttachEffect(std::string(kKey), kSkeleton);
  cube.Self().SetLocalPosition(kOverhead);
  cube.Play(kCubeAnim, true);
  // With SkillParam0 at 0.3, about three games in ten are solved.
  _isSuccess = Random().Value() <= ParseFloat(Kind().SkillParam0);
}

void Zombie29SkillComponent::PlayXinFengAnim() {
  const HealtherController* victim = LiveVictim();
  // The animation event may come after the victim has died or left, when there is nowhere to send
  // the envelope.
  if (!victim || IsDoomed()) return;
  Skeleton& envelope = GameUtils::CreateSkeletonEffect(kSkeleton);
  Object& object = envelope.Self();
  object.SetPosition(_healtherController->SkeletonAnimation()->BonePosition(kLetterBone));
  // The target is where the victim stands at launch, which is enough because Seize has stopped it.
  TweenMove(object, victim->Position(), kFlightSeconds).SetEase(Ease::Linear);
  // The envelope stays for one round of its looped animation, not just for the flight.
  object.DestroyAfter(envelope.Play(kEnvelopeAnim, true)->Length());
}

void Zombie29SkillComponent::Release() {
  PlayAudioEffect(_isSuccess ? kSolvedSound : kFailedSound);
  if (_holder->HasTransform()) {
    _healtherController->PlayTempAnim(kWalkAnim);
    _healtherController->SetStop(kKey, false);
  }
  // Done before the figure is checked, so a victim whose figure is gone is also put back into the
  // fight.
  RejoinFight(*_victim);
  if (!_victimFigure) return;
  // A dead victim whose figure remains loses the cube and the stop as well; the result and the
  // damage below are for a live one.
  _victimFigure->RemoveEffectObject(kKey);
  _victimFigure->SetStop(kKey, false);

  HealtherController* victim = LiveVictim();
  if (!victim) return;
  victim->PlayEffect(kSkeleton, kOverhead, _isSuccess ? kSolvedAnim : kFailedAnim);
  // Comes last, so a blow that kills finds nothing of the hold left on the victim.
  if (!_isSuccess) victim->OnDamage(DamageContext(_holder, _victim, ParseFloat(Kind().SkillParam4)));
}

}  // namespace velkaro
