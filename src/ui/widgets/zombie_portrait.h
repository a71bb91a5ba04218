#pragma once

#include "config/rows_fwd.h"

namespace velkaro {

class Skeleton;

// Makes the figure in a frame on the canvas that kind of zombie, and places it. Once for each figure.
void ShowZombiePortrait(const cfg::Zombie& zombie, Skeleton& figure);

namespace GameUtils {

// Moves the two kinds that would stand badly in a frame made for an upright zombie.
void FixZombieItemAnchoredPos(const cfg::Zombie& zombie, const Skeleton& figure);

}  // namespace GameUtils
}  // namespace velkaro
