#pragma once

#include <span>
#include <vector>

#include "engine/scene/behaviour.h"
#include "rules/healther.h"

namespace velkaro {

class ZombieInst;

// All that zombies may walk to. Hundreds of them ask in every step, so it is gathered once, before they do.
class ZombiePrey : public Behaviour {
 public:
  struct Target {
    HealtherPtr unit;
    Vec2 position;
  };
  using Targets = std::span<const Target>;

  // The buildings, then the people.
  Targets All() const { return _targets; }
  Targets Buildings() const { return All().first(_buildingCount); }
  // Survivors and decoys.
  Targets People() const { return All().subspan(_buildingCount); }

  // The nearest that is in the fight and that the zombie does not ignore, the first of equals; or null.
  static HealtherController* Nearest(Targets targets, const ZombieInst& zombie, Vec2 from);

 private:
  void OnPhysicsStep() override;
  void Add(const HealtherPtr& unit);

  std::vector<Target> _targets;
  size_t _buildingCount = 0;
};

}  // namespace velkaro
