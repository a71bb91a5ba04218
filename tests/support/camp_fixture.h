#pragma once

#include <algorithm>
#include <string>

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "driver/prepared_runs.h"
#include "support/fresh_test.h"

namespace velkaro {

// Starts on the first day of a plain run, with no scene. `StartNewRun` and `StartLateRun` replace that run.
class CampTest : public FreshTest {
 protected:
  CampTest() { StartNewRun(); }

  static SurvivorPtr Founder() { return Camp().Survivors().front(); }
  static bool HasReport(ReportId id, const std::string& target = {}) {
    return std::ranges::count(Camp().Reports, ReportInst{id, target}) > 0;
  }
};

// Counts how often an event is raised.
class EventCount : public Tracked {
 public:
  template <class... Args>
  explicit EventCount(Signal<Args...>& event) {
    event.Connect(this, [this] { ++_count; });
  }

  int operator()() const { return _count; }

 private:
  int _count = 0;
};

}  // namespace velkaro
