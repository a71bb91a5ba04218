#pragma once

#include <iosfwd>
#include <string>

#include "driver/game_driver.h"

namespace velkaro {

// Walks the gallery's tours whose names contain `filter` and times each window that they open: the
// processor time of the frame in which it comes up, with its drawing. Prints the slowest
// first and repeated openings of each window, a first one being the first since the game was booted.
void TimeDialogs(const std::string& filter, const GameOptions& options, std::ostream& out);

}  // namespace velkaro
