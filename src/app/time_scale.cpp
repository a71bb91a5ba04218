/*
 * Keeps the speed requests in a map and, after each change, gives the engine the winner's value.
 * The music's speed is separate: only `kSlowMotionRequest` and a reset touch it.
 */
#include "app/time_scale.h"

#include <algorithm>
#include <string>

#include "app/approximately.h"
#include "app/audio_manager.h"
#include "engine/core/ordered_map.h"
#include "engine/core/service.h"
#include "engine/scene/time.h"

namespace velkaro {
namespace {

struct TimeScaleData {
  TimeScaleLevelEnum Level = TimeScaleLevelEnum::Normal;
  float Value = 1;
};

using TimeScaleRequests = OrderedMap<std::string, TimeScaleData>;

TimeScaleRequests& Requests() { return Service<TimeScaleRequests>(); }

// With no request at all, the normal speed.
TimeScaleData Winner() {
  // The strongest level is declared first and so compares lowest: a request for 0 at `High` beats
  // one for 2 at `Normal`.
  const auto strongest =
      std::ranges::min_element(Requests(), {}, [](const auto& request) { return request.second.Level; });
  return strongest == Requests().end() ? TimeScaleData{} : strongest->second;
}

}  // namespace

void SetTimeScale(std::string_view key, TimeScaleLevelEnum level, float value) {
  Requests()[key] = {level, value};
  const TimeScaleData winner = Winner();
  Time().SetScale(winner.Value);
  // The music follows only when the slow motion's value is the one in force; under a stronger
  // request for another speed it stays as it was.
  if (key == kSlowMotionRequest && MyHelper::IsApproximately(value, winner.Value)) {
    Audio().SetBackgroundTimeScale(value);
  }
}

void RemoveTimeScale(std::string_view key) {
  if (!Requests().Erase(key)) return;
  const TimeScaleData winner = Winner();
  Time().SetScale(winner.Value);
  // An empty map also yields `Normal`, so the music recovers when the last request goes, but not
  // while a stronger one remains.
  if (key == kSlowMotionRequest && winner.Level == TimeScaleLevelEnum::Normal) {
    Audio().SetBackgroundTimeScale(1);
  }
}

void ResetTimeScale() {
  Requests().clear();
  Time().SetScale(1);
  Audio().SetBackgroundTimeScale(1);
}

}  // namespace velkaro
