#include "night/survivors/target_choice.h"

namespace velkaro::TargetChoice {
namespace {

HealtherPtr LockFirst(const std::vector<Healther*>& candidates, const Healther& defender,
                      bool (Healther::*tryLock)(const Healther&, float)) {
  for (Healther* candidate : candidates) {
    if ((candidate->*tryLock)(defender, Time().Now())) return candidate->shared_from_this();
  }
  return nullptr;
}

}  // namespace

HealtherPtr LockFirstToWalkTo(const std::vector<Healther*>& candidates, const Healther& defender) {
  return LockFirst(candidates, defender, &Healther::TryLockMove);
}

HealtherPtr LockFirstToStrike(const std::vector<Healther*>& candidates, const Healther& defender) {
  return LockFirst(candidates, defender, &Healther::TryLockAttack);
}

}  // namespace velkaro::TargetChoice
