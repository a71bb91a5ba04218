#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/routine.h"

// The game's side of the login kit. Nobody plays without an account and a passed play-time check.
namespace velkaro::PlatformLoginManager {

void Init();
// The check's verdict: a code and the kit's words for it.
void RegisterComplianceCallback(Callback<int, std::string> onVerdict);
// Does nothing for a player who is still logged in. A cancelled or failed login quits the game.
Routine Login();
// The login, and then the start of the check.
Routine LoginAndAuth();
// The account's id; empty until `LoginAndAuth` has succeeded.
const std::string& UnionId();

}  // namespace velkaro::PlatformLoginManager
