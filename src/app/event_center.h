#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace velkaro {

// One row of an online leaderboard.
struct LeaderboardScore {
  int rank = 0;
  int value = 0;
  int64_t time = 0;  // Unix seconds
};

// The few notifications that cross between screens which do not know each other. A run's own events are on
// `GameManager`.
//
//   Events().ReportClose.Connect(this, &DayPanel::ShowHints);
struct EventCenter {
  using ScoresReply = Callback<std::span<const LeaderboardScore>>;

  // Asks for a page of an online board: its id, the offset and the number of rows.
  Signal<const std::string&, int, int, ScoresReply> LoadLeaderboard;
  // Rule points have been spent.
  Signal<> FaZhePointChange;
  // Survivors may have gained a level by day.
  Signal<> PlayerLevelUp;
  // The morning's news and rations are over.
  Signal<> ReportClose;
};

inline EventCenter& Events() { return Service<EventCenter>(); }

}  // namespace velkaro
