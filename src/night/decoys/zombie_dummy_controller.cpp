/*
 * Builds a weakened plain zombie and sets it on the field with its own movement and bite. `Raise`
 * gives the controller its numbers first, because movement speed and bite damage are both read
 * from them. A bite holds the zombie still while it plays and does its damage on the animation's
 * event.
 */
#include "night/decoys/zombie_dummy_controller.h"

#include <cmath>

#include "combat/visuals/damage_text.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/core/numbers.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "night/zombies/zombie_inst.h"
#include "rules/ids.h"

namespace velkaro {
namespace {

constexpr std::string_view kBiteAnim = "attack";
constexpr std::string_view kBiteStop = "attack";

ZombiePtr MakeWeakened(int level, float share) {
  const auto cut = [share](int value) {
    // Rounds down, so 55 with a share of 0.3 becomes 16, and a small value can drop to 0.
    return SaturateToInt(std::floor(static_cast<float>(value) * share));
  };
  auto zombie = std::make_shared<ZombieInst>(Tables().TbZombie[kPlainZombie], level, false);
  zombie->SetInitHealth(cut(zombie->InitHealth()));
  zombie->SetAttack(cut(zombie->Attack()));
  zombie->SetDefense(cut(zombie->Defense()));
  // Follows the cut to the initial health, so that it rises with a full bar: 100 at a share of
  // 0.25 gives 25 of 25.
  zombie->SetHealth(zombie->InitHealth());
  return zombie;
}

}  // namespace

ZombieDummyController& ZombieDummyController::Raise(Vec2 position, int level, float share) {
  Object& object = Instantiate("Prefabs/Game/Dummy/Zombie", FightData::Instance().Self(), position);
  auto& controller = object.Add<ZombieDummyController>();
  controller.SetHealther(MakeWeakened(level, share));
  object.SetName(controller.GetHealther()->Id());
  object.Add<ZombieDummyMove>();
  object.Child("AttackAI").Add<ZombieDummyAttackAI>();
  // Climbs out only once its numbers, movement and bite are all in place.
  controller.DrillOut();
  return controller;
}

void ZombieDummyController::OnStart() { _deadFadeTime = GlobalSeconds(kZombieFadeTime); }

void ZombieDummyController::OnHealthChange(int oldHealth, int newHealth, bool add) {
  HunterController::OnHealthChange(oldHealth, newHealth, add);
  ShowChangeNumber(oldHealth, newHealth, add, kZombieDamageColor);
}

void ZombieDummyAttackAI::OnAttack(const HealtherPtr& target) {
  HunterAttackAI::OnAttack(target);
  const AnimationEntryPtr bite = PlayAttackAnim(kBiteAnim);
  // Without the animation there is no event to deal the damage, and no length for the stop.
  if (!bite) return;
  _healtherController->SetStopMove(kBiteStop, true, bite->Length());
  bite->OnEvent.Connect(this, [this, target] {
    // Time has passed since the bite began, so the target's figure may have left the field, and
    // then the bite does nothing. Attack is read now, so a change during the bite counts.
    if (target->HasTransform()) target->Controller()->OnDamage(GetHealther(), GetHealther()->FinalAttack());
  });
}

}  // namespace velkaro
