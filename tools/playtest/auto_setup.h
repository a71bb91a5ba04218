#pragma once

#include "playtest/auto_hands.h"
#include "playtest/auto_player.h"
#include "rules/ids.h"

namespace velkaro {

// The choices that some run rules ask for in the setup, made as the automatic player would make them: the
// goal's building to start with, the start items, the forbidden items. Starts and ends on the setup screen,
// and gives whether all was chosen (always, for a rule that asks for nothing).
bool SetUpTheRule(AutoHands& hands, RuleId rule, AutoGoal goal);

}  // namespace velkaro
