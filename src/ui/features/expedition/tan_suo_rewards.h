#pragma once

#include <string>

#include "app/translation.h"

namespace velkaro::TanSuoRewards {

// The kinds of find that a place of the expedition map gives, numbered from 1 as its row lists them: food or
// water, material, prop, supply, experience, coins, weapon.

// The picture's bare name.
std::string Icon(int kind);
// Its name on the planning dialog.
TextId Name(int kind);
// Its name in the list of a running expedition.
TextId ListName(int kind);

}  // namespace velkaro::TanSuoRewards
