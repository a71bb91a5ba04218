#pragma once

#include "engine/physics/layers.h"

// The collision layers of the field. They alone tell friend from foe: a trigger hears only of the layers that
// it meets. Templates use the names "Default", "Player", "Zombie", "Obstacle", "Dummy", "Dog" and "Weapon".
namespace velkaro {

inline constexpr LayerMask kPlayerLayer = Layer(1);  // survivors
inline constexpr LayerMask kZombieLayer = Layer(2);
inline constexpr LayerMask kObstacleLayer = Layer(3);  // buildings
inline constexpr LayerMask kDummyLayer = Layer(4);     // both kinds of decoy
inline constexpr LayerMask kDogLayer = Layer(5);
// Attack circles, click areas and skill triggers. Nothing meets it, so they never stop a ray or fill a query.
inline constexpr LayerMask kWeaponLayer = Layer(6);

inline void NameFieldLayers() {
  NameLayers({"Default", "Player", "Zombie", "Obstacle", "Dummy", "Dog", "Weapon"});
}

}  // namespace velkaro
