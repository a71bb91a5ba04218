#pragma once

namespace velkaro {

// Enters the skill of each weapon feature in the factory.
void RegisterWeaponFeatures();

}  // namespace velkaro
