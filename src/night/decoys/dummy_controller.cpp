/*
 * Puts a decoy on the battlefield and drives its animations: it lands, stands, flinches when hurt
 * and vanishes when it dies. The night manager is told of it when it is placed and again when it
 * is dead.
 */
#include "night/decoys/dummy_controller.h"

#include "combat/visuals/damage_text.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "night/fight_manager.h"

namespace velkaro {
namespace {

constexpr std::string_view kLandingAnim = "降落";
constexpr std::string_view kStandingAnim = "持续";
constexpr std::string_view kHitAnim = "受击";
constexpr std::string_view kVanishingAnim = "消失";

}  // namespace

DummyHealther::DummyHealther(int attack, int defense, int health) {
  _id = NewGuid();
  // It starts at full health.
  _initHealth = _health = health;
  _attack = attack;
  _defense = defense;
}

DummyController& DummyController::Place(std::shared_ptr<DummyHealther> decoy, Vec2 position) {
  Object& object = Instantiate("Prefabs/Game/Dummy/Dummy", FightData::Instance().Self(), position);
  auto& controller = object.Add<DummyController>();
  // Comes before the registration, so that the night manager is handed a controller that already
  // has its numbers.
  controller.SetHealther(std::move(decoy));
  Fight().AddDummyHealther(controller);
  return controller;
}

void DummyController::OnStart() { PlayThenStand(kLandingAnim); }

void DummyController::OnHealthChange(int oldHealth, int newHealth, bool add) {
  HealtherController::OnHealthChange(oldHealth, newHealth, add);
  ShowChangeNumber(oldHealth, newHealth, add, kDefenderDamageColor);
  // Healing shows its number without a flinch. For the blow that kills, `PlayThenStand` leaves the
  // animation alone.
  if (!add) PlayThenStand(kHitAnim);
}

void DummyController::PlayThenStand(std::string_view anim) {
  // Its death is over only when the vanishing has played to the end.
  if (_healther->IsDead()) return;
  SkeletonAnimation()->Play(anim);
  SkeletonAnimation()->Queue(kStandingAnim, true);
}

void DummyController::OnPlayDeadAnim(Action complete) {
  // Whatever waits on `complete` is held back until the vanishing has ended.
  PlayLastAnim(kVanishingAnim)->OnComplete.Connect(complete);
}

void DummyController::OnDead() { Fight().NotifyDummyDead(*_healther); }

}  // namespace velkaro
