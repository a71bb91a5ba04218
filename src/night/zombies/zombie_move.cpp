/*
 * Picks a goal anew in every physics step, from the lists that ZombiePrey has gathered, and hands
 * it to the base class as a target position. The kind's preference decides which list is searched.
 * For lurching kinds, the events of the walk animation set and lift a stop of their own.
 */
#include "night/zombies/zombie_move.h"

#include <algorithm>

#include "camp/camp_manager.h"
#include "combat/healther_controller.h"
#include "config/run_rows.h"
#include "engine/core/numbers.h"
#include "engine/physics/collider.h"
#include "night/zombies/zombie_inst.h"
#include "night/zombies/zombie_prey.h"

namespace velkaro {
namespace {

constexpr std::string_view kStepBegins = "on";
constexpr std::string_view kStepEnds = "off";
// Less than the shortest reach, so that it can strike from there.
constexpr float kStandOff = 0.5f;

}  // namespace

ZombieMove::ZombieMove(ZombiePrey& prey) : _prey(prey) {}

const ZombieInst& ZombieMove::Zombie() const { return static_cast<const ZombieInst&>(*_healther); }

void ZombieMove::SetMoveByEvent() {
  _moveByEvent = true;
  // It starts out stopped and waits for the first "on".
  SetStop(kBetweenStepsStop, true);
}

void ZombieMove::Init() {
  if (const cfg::FaZhe* rule = Camp().OpenFaZhe(RuleId::kFasterZombies)) {
    _paceFactor = ParseFloat(rule->Param0);
  }
  _healtherController->UpdateMoveSpeed();
}

void ZombieMove::OnMoveAnimEvent(const std::string& eventName) {
  if (!_moveByEvent) return;
  if (eventName == kStepBegins) SetStop(kBetweenStepsStop, false);
  if (eventName == kStepEnds) SetStop(kBetweenStepsStop, true);
}

void ZombieMove::OnPhysicsStep() {
  HealtherMove::OnPhysicsStep();
  switch (Zombie().AttackTargetType()) {
    case ZombiePreference::kNearest: GoForNearest(); break;
    case ZombiePreference::kPeopleFirst:
    case ZombiePreference::kPeopleOnly: GoForPeople(); break;
    case ZombiePreference::kBuildingsFirst:
    case ZombiePreference::kBuildingsOnly: GoForBuilding(); break;
  }
}

void ZombieMove::GoForNearest() {
  if (const auto* target = ZombiePrey::Nearest(_prey->All(), Zombie(), Position())) CloseInOn(*target);
}

void ZombieMove::GoForPeople() {
  // People who are out of the fight count here too, though Nearest passes them over. If there are
  // only such people, people first turns to the buildings and people only stops; with nobody to
  // notice, both search the buildings.
  const bool noticesAnybody = std::ranges::any_of(
      _prey->People(), [&](const auto& person) { return !Zombie().IsIgnoreTarget(person.unit->Id()); });
  const ZombiePrey::Targets candidates = noticesAnybody ? _prey->People() : _prey->Buildings();
  if (const auto* target = ZombiePrey::Nearest(candidates, Zombie(), Position())) {
    CloseInOn(*target);
  } else if (Zombie().AttackTargetType() == ZombiePreference::kPeopleOnly || !GoForBuilding()) {
    StopMove();
  }
}

bool ZombieMove::GoForBuilding() {
  const auto* building = ZombiePrey::Nearest(_prey->Buildings(), Zombie(), Position());
  // The goal is the contact point itself, without the stand-off of CloseInOn. With no building
  // found, no new goal is set.
  if (building) SetTargetPos(building->Body()->ClosestPoint(Position()));
  return building != nullptr;
}

void ZombieMove::CloseInOn(const HealtherController& target) {
  const Vec2 contact = target.Body()->ClosestPoint(Position());
  // From (0, 0) with the contact at (3, 0) the goal is (2.5, 0). Closer than 0.5 it lies behind
  // the zombie, which then backs off.
  SetTargetPos(contact - Normalized(contact - Position()) * kStandOff);
}

}  // namespace velkaro
