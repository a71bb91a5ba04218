#pragma once

#include "engine/scene/behaviour.h"

namespace velkaro {

// A banner at the top edge. Whenever it is shown it drops in, stays a while and goes back up.
//
// Attributes: down-duration, stay-duration, top-duration.
class TopDownOutAnim : public Behaviour {
 private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;

  float _downDuration = 0;
  float _stayDuration = 0;
  float _topDuration = 0;
};

}  // namespace velkaro
