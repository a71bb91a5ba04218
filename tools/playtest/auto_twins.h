#pragma once

#include <optional>
#include <string>

#include "playtest/auto_player.h"

namespace velkaro {

// A morning of a run as it was saved, for its twins (`AutoRun::Twin`).
struct Morning {
  int day = 0;
  // The whole stored file, the run with the rest.
  std::string preferences;
};

// On the day screen of a new morning, before anything is done: the stored file, when a survivor at home
// carries a weapon with a feature.
std::optional<Morning> KeepTheMorning();

// Plays the morning's day and night twice, as it stood and with the features taken off; each time on a
// game booted anew from that file in a folder of its own, with a seed made of the run's and the day. None
// when nobody with a feature fought that night. Throws when a night cannot be played to its end.
std::optional<AutoRun::Twin> PlayTwins(const Morning& morning, const GameOptions& options);

}  // namespace velkaro
