#pragma once

#include <algorithm>
#include <vector>

#include "combat/healther_controller.h"

// The steps by which defenders share out the zombies among themselves.
namespace velkaro::TargetChoice {

// Those of the units that are in the fight, the nearest to the point first. Equals keep their order.
template <class Units>
std::vector<Healther*> FightersByDistance(const Units& units, Vec2 point) {
  std::vector<std::pair<float, Healther*>> ranked;
  ranked.reserve(std::size(units));
  for (const auto& unit : units) {
    const HealtherController* figure = unit->Controller();
    if (figure && unit->CheckIsFight()) ranked.emplace_back(Distance(figure->Position(), point), &*unit);
  }
  std::ranges::stable_sort(ranked, {}, &std::pair<float, Healther*>::first);

  std::vector<Healther*> fighters;
  fighters.reserve(ranked.size());
  for (const auto& [distance, fighter] : ranked) fighters.push_back(fighter);
  return fighters;
}

// Claims the first that nobody else has a claim on, to walk to or to strike. Null when all are taken.
HealtherPtr LockFirstToWalkTo(const std::vector<Healther*>& candidates, const Healther& defender);
HealtherPtr LockFirstToStrike(const std::vector<Healther*>& candidates, const Healther& defender);

// The whole choice. A defender walks to an intruder at the house, else perhaps to a boss, else to the nearest
// zombie that is free; it strikes a boss before the nearest that is free. Null for nobody.
HealtherPtr ToWalkTo(const HealtherController& defender, bool prefersBosses);
HealtherPtr ToStrike(const HealtherController& defender, const std::vector<HealtherPtr>& inReach);

}  // namespace velkaro::TargetChoice
