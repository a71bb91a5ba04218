#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/time.h"

namespace velkaro {

// Runs an action later, unless its owner is gone by then. It does not matter whether the owner is active.
void CallLater(float seconds, Action action, TimeKind kind = TimeKind::Game);

// Delayed and repeating calls in game time that can be cancelled and asked about. They end with the timer.
//
//   _moveTimeout.Restart(3, {this, &Walker::GiveUp});
class Timer {
 public:
  Timer() = default;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Cancel(); }

  // One more call, beside those that are pending.
  void Start(float seconds, Action action);
  // One call in place of those that are pending.
  void Restart(float seconds, Action action);
  void Repeat(float firstAfter, float interval, Action action);
  void Cancel();
  bool IsPending() const;

 private:
  std::vector<std::weak_ptr<struct DelayedCall>> _calls;
};

// For the frame loop.
void RunDelayedCalls();

}  // namespace velkaro
