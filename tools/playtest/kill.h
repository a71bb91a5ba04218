#pragma once

#include <iosfwd>
#include <memory>

#include "driver/game_driver.h"

namespace velkaro {

// Kills real runs, each an `auto` run of this program in a process of its own, at `kills` moments chosen by
// the seed: any moment, while the preferences are being written, as the end of the run is booked, or on the
// last screen of its ending, which must find the run booked already. After
// each it boots the game on what was left, and checks that the stored file is whole, that the run is not
// behind a day that it had saved, that a run booked as ended is no longer offered, and that the run goes on
// through a day and a night. A line of JSON for each kill; gives whether all of them held.
bool PlayKills(int kills, const GameOptions& options, std::ostream& out);

// In the process to be killed: the moment that its parent asked for in the environment variable
// `PLAYTEST_KILL_AT`, "write:N:FOLDER" (while the Nth preferences file of the folder is being written) or
// "booking" (as the lifetime record books a run that is over) or "ending" (once the last screen of an ending
// is on top). Empty when it is not set.
std::shared_ptr<void> ArmSelfKill();

}  // namespace velkaro
