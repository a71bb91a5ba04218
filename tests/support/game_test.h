#pragma once

#include "driver/game_driver.h"
#include "support/fresh_test.h"

namespace velkaro {

// The real game with an empty data folder. A test prepares whatever should be stored there, and then calls
// `BootToTitle`; calling it again is closing the game and starting it anew.
class GameTest : public FreshTest, public GameDriver {};

}  // namespace velkaro
