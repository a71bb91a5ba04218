#pragma once

#include "engine/scene/timer.h"

namespace velkaro::SetTimeOut {

// In real time, whatever the game speed and through a pause.
inline void TimeOut(float seconds, Action onCallback) {
  CallLater(seconds, std::move(onCallback), TimeKind::Real);
}

}  // namespace velkaro::SetTimeOut
