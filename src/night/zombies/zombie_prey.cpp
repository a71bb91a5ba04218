/*
 * Gathers buildings and people into one list in every physics step and searches any part of it for
 * the nearest unit a zombie may go for.
 */
#include "night/zombies/zombie_prey.h"

#include <limits>

#include "buildings/builds.h"
#include "combat/healther_controller.h"
#include "night/fight_manager.h"

namespace velkaro {

void ZombiePrey::OnPhysicsStep() {
  _targets.clear();
  for (const HealtherPtr& building : Builds::Instance().Fighters()) Add(building);
  // Must be taken between the two loops, as it marks where the buildings end and the people begin.
  _buildingCount = _targets.size();
  for (const HealtherPtr& person : Get<FightManager>().ZombieTargets()) Add(person);
}

void ZombiePrey::Add(const HealtherPtr& unit) {
  if (const HealtherController* controller = unit->Controller()) {
    _targets.push_back({unit, controller->Position()});
  }
}

HealtherController* ZombiePrey::Nearest(Targets targets, const ZombieInst& zombie, Vec2 from) {
  const Healther* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (const auto& [unit, position] : targets) {
    // The cheap test first: most are further off than one already seen.
    const float squared = glm::dot(position - from, position - from);
    // Positions are those gathered for this step, but the fight state and the ignore list are
    // asked afresh.
    if (squared >= least || !unit->CheckIsFight() || zombie.IsIgnoreTarget(unit->Id())) continue;
    least = squared;
    nearest = unit.get();
  }
  return nearest ? nearest->Controller() : nullptr;
}

}  // namespace velkaro
