/*
 * Picks the zombie that a defender walks to or strikes. Candidates are ranked by distance and
 * offered for a claim one by one, which spreads the defenders out. Bosses are returned without a
 * claim, so several defenders can go for the same one, and when no claim succeeds a zombie that is
 * already taken is shared.
 */
#include "night/survivors/target_choice.h"

#include "buildings/builds.h"
#include "buildings/house_defense_fence.h"
#include "night/fight_manager.h"

namespace velkaro::TargetChoice {
namespace {

HealtherPtr LockFirst(const std::vector<Healther*>& candidates, const Healther& defender,
                      bool (Healther::*tryLock)(const Healther&, float)) {
  for (Healther* candidate : candidates) {
    // A successful try makes the claim, so the loop must stop there or the defender would hold
    // several. The order of the candidates is therefore their priority.
    if ((candidate->*tryLock)(defender, Time().Now())) return candidate->shared_from_this();
  }
  return nullptr;
}

HealtherPtr LockZombieAtHouse(const Healther& defender) {
  const Ref<HouseDefenseFence> fence = HouseDefenseFence::Find();
  if (!fence) return nullptr;
  // Ranked from the camp's middle and not from the defender, so the intruder that is deepest in
  // comes first.
  return LockFirstToWalkTo(FightersByDistance(fence->RoundHealthers(), Builds::CenterPos()), defender);
}

}  // namespace

HealtherPtr LockFirstToWalkTo(const std::vector<Healther*>& candidates, const Healther& defender) {
  return LockFirst(candidates, defender, &Healther::TryLockMove);
}

HealtherPtr LockFirstToStrike(const std::vector<Healther*>& candidates, const Healther& defender) {
  return LockFirst(candidates, defender, &Healther::TryLockAttack);
}

HealtherPtr ToWalkTo(const HealtherController& defender, bool prefersBosses) {
  if (HealtherPtr intruder = LockZombieAtHouse(*defender.GetHealther())) return intruder;
  const FightManager* fight = FightManager::Instance();
  if (!fight) return nullptr;

  if (prefersBosses) {
    const auto bosses = FightersByDistance(fight->Boss(), Builds::CenterPos());
    if (!bosses.empty()) return bosses.front()->shared_from_this();
  }
  const auto zombies = FightersByDistance(fight->Zombies(), defender.Position());
  if (HealtherPtr free = LockFirstToWalkTo(zombies, *defender.GetHealther())) return free;
  // With every zombie claimed, a random pick keeps the spare defenders from all crowding onto the
  // nearest.
  return zombies.empty() ? nullptr : Random().Pick(zombies)->shared_from_this();
}

HealtherPtr ToStrike(const HealtherController& defender, const std::vector<HealtherPtr>& inReach) {
  // The first boss in the given order wins, whatever its distance.
  for (const HealtherPtr& target : inReach) {
    if (const auto* zombie = target->As<ZombieInst>(); zombie && zombie->IsBoss()) return target;
  }
  const auto fighters = FightersByDistance(inReach, defender.Position());
  if (HealtherPtr free = LockFirstToStrike(fighters, *defender.GetHealther())) return free;
  return fighters.empty() ? nullptr : fighters.front()->shared_from_this();
}

}  // namespace velkaro::TargetChoice
