#pragma once

namespace velkaro {

// The skills of the zombies that act on a cool-down, make or become other zombies, or charge.
void RegisterZombieAbilities();

}  // namespace velkaro
