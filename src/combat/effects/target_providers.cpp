/*
 * Works out whom a group effect falls on: the living units of one kind at the moment of the call,
 * and, if asked for, newcomers of that kind.
 */
#include "combat/effects/target_providers.h"

#include "camp/camp_manager.h"
#include "camp/survivors/survivor_inst.h"
#include "night/fight_manager.h"
#include "night/zombies/zombie_inst.h"

namespace velkaro {
namespace {

template <class Units>
std::vector<HealtherPtr> Living(const Units& units) {
  std::vector<HealtherPtr> living;
  for (const auto& unit : units) {
    // The result is a list of its own, which later arrivals and departures do not change.
    if (!unit->IsDead()) living.push_back(unit);
  }
  return living;
}

}  // namespace

std::vector<HealtherPtr> TypeRangeTargetProvider::Healthers() const {
  if (_healtherType == HealtherType::kSurvivor) return Living(Camp().InHouseSurvivors());
  const FightManager* night = FightManager::Instance();
  // Without a night there are no zombies, and the group is empty.
  return night ? Living(night->Zombies()) : std::vector<HealtherPtr>{};
}

bool TypeRangeTargetProvider::IsEffectNew(const Healther& unit) const {
  // Goes by the type of the unit alone.
  return _isContainNew &&
         (_healtherType == HealtherType::kZombie ? unit.Is<ZombieInst>() : unit.Is<SurvivorInst>());
}

}  // namespace velkaro
