#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/auto_player.h"

namespace velkaro {

// A morning of a run as it was saved, for its twins (`AutoRun::Twin`).
struct Morning {
  int day = 0;
  // The whole stored file, the run with the rest.
  std::string preferences;
};

// On the day screen of a new morning, before anything is done: the stored file, when a survivor at home
// carries a weapon with a feature. None, with a warning, when the file cannot be read.
std::optional<Morning> KeepTheMorning();

// Once the run is over, plays each morning's day and night twice into `run.twins`, as it stood and with the
// features taken off; each time on a game booted anew from that file in a folder of its own, with a seed made
// of the run's and the day. A morning on whose night nobody fought with a feature is passed over. One that
// cannot be played is counted in `run.twinsLeftOut`, with a warning; an error that it logs still fails the
// command. The twins are neither drawn nor watched for memory.
void PlayTwins(const std::vector<Morning>& mornings, const GameOptions& options, AutoRun& run);

}  // namespace velkaro
