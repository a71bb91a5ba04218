#pragma once

#include "combat/healther_controller.h"
#include "night/zombies/zombie_inst.h"

namespace velkaro {

// A zombie on the field. Its object comes from a pool and will be another zombie later; this behaviour is
// made anew for each.
class ZombieController : public HealtherController {
 public:
  ZombieInst& Zombie() const { return static_cast<ZombieInst&>(*_healther); }

 protected:
  void OnCreate() override;
  void OnHealthChange(int oldHealth, int newHealth, bool add) override;
  void OnPrepareDead() override;
  void OnDead() override;
  void OnSetToSetupPose() override;
};

}  // namespace velkaro
