/*
 * Turns an attack into a bullet in two steps. OnAttack plays the animation and holds the dog still
 * for its length, and the animation's event then calls Fire, so the damage is worked out when the
 * shot leaves.
 */
#include "night/dogs/dog_attack_ai.h"

#include "app/audio_manager.h"
#include "combat/healther_controller.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/scene/template.h"
#include "night/weapon_bullet.h"
#include "night/zombies/zombie_inst.h"
#include "rules/game_utils.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

constexpr AudioId kShotSound{"521"};
constexpr std::string_view kAttackAnim = "atk";
constexpr std::string_view kAttackStop = "atk";
constexpr std::string_view kBulletTemplate = "Prefabs/Game/Weapon/WeaponBullet";
// This weapon shoots nothing, and its row holds the speed of the dog's bullets.
constexpr WeaponId kFlySpeedRow = kNailBat;

// The rule holds one share for bosses and another for the rest. A share of 0.05 takes 10 from a
// zombie whose full health is 200, however much it has left. A target that is no zombie takes 0.
float ShotDamage(Healther& target) {
  const auto* zombie = target.As<ZombieInst>();
  if (!zombie) return 0;
  const cfg::FaZhe& rule = Tables().TbFaZhe[RuleId::kRobotDog];
  return ParseFloat(zombie->IsBoss() ? rule.Param2 : rule.Param1) *
         static_cast<float>(zombie->FinalInitHealth());
}

}  // namespace

void DogAttackAI::OnAttack(const HealtherPtr& target) {
  HunterAttackAI::OnAttack(target);
  const AnimationEntryPtr shot = PlayAttackAnim(kAttackAnim);
  if (!shot) return;
  _healtherController->SetStopMove(kAttackStop, true, shot->Length());
  shot->OnEvent.Connect(this, [this, target](const std::string&) { Fire(target); });
}

void DogAttackAI::Fire(const HealtherPtr& target) const {
  // The event comes later than the attack, and the target may have lost its transform by then. In
  // that case there is neither sound nor bullet.
  if (!target->HasTransform()) return;
  PlayAudioEffect(kShotSound);
  const auto flySpeed = static_cast<float>(Tables().TbWeapon[kFlySpeedRow].FlySpeed);
  WeaponBullet& bullet = WeaponBullet::Create(Template::Load(kBulletTemplate), Self().Position());
  bullet.SetIsDirectDamage();
  bullet.SetFromTo(GetHealther(), target, GameUtils::ConvertPxToUnit(flySpeed), nullptr, ShotDamage(*target));
}

}  // namespace velkaro
