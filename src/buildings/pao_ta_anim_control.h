#pragma once

#include <deque>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/behaviour.h"

namespace velkaro {

class BuildInst;

// One bombardment called down by the turret (PaoTa): shells burst across the field, and a moment later every
// zombie loses a share of its health. With an administrator the turret first picks off the nearest few.
class PaoTaAnimControl : public Behaviour {
 public:
  // The strike comes after a while of game time, whatever the bursts are doing by then.
  void DelayDamage(std::shared_ptr<BuildInst> turret);
  void Damage();

 private:
  void OnStart() override;
  Routine Explode();

  std::deque<Vec2> _poses;
  std::shared_ptr<BuildInst> _buildInst;
};

}  // namespace velkaro
