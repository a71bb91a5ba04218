#pragma once

#include "driver/battle_driver.h"
#include "support/fresh_test.h"

namespace velkaro {

// The real game on its title screen, with a new run. A test changes that run as it needs, or replaces it with
// `StartNewRun` or `StartLateRun`, and then calls `EnterCamp`.
class BattleTest : public FreshTest, public BattleDriver {
 protected:
  BattleTest() {
    BootToTitle();
    StartNewRun();
  }
};

}  // namespace velkaro
