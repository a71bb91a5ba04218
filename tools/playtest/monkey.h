#pragma once

#include <iosfwd>

#include "driver/game_driver.h"

namespace velkaro {

// Plays at random through the real input: taps, long presses, drags, keys, the gamepad and waits. It starts
// in turn from the title screen, a run on its first day and a late run, each from a fresh boot. It throws,
// with the step and the seed, at the first error that the game logs, and when nothing it tries leads back
// to a day or to the title. Each boot draws the seed of its clock from `options.seed`. A failure lists the
// last `trace` actions, each with its step, the clock's rate and what lay under the pointer.
void PlayMonkey(int steps, int trace, const GameOptions& options, std::ostream& out);

}  // namespace velkaro
