#pragma once

namespace velkaro {

// The skills of the zombies that act through their hits, or seize a victim.
void RegisterZombieHitSkills();

}  // namespace velkaro
