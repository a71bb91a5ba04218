/*
 * Runs actions once their moment on the game or real clock has come. One shared list owns the
 * calls, and timers hold only weak handles to them. Cancelling therefore just marks a call as
 * over, and `RunDelayedCalls` removes it after its round.
 */
#include "engine/scene/timer.h"

#include <algorithm>

#include "engine/core/service.h"

namespace velkaro {

struct DelayedCall {
  Action action;
  TimeKind kind;
  double due;
  float interval;
  bool over = false;

  bool IsPending() const { return !over && action; }
};

namespace {

struct DelayedCalls {
  std::vector<std::shared_ptr<DelayedCall>> pending;
};

std::shared_ptr<DelayedCall> Schedule(float seconds, float interval, Action action, TimeKind kind) {
  // A delay that is not a number must not wait for ever.
  const double due = Time().Precise(kind) + static_cast<double>(seconds > 0 ? seconds : 0);
  return Service<DelayedCalls>().pending.emplace_back(
      std::make_shared<DelayedCall>(DelayedCall{std::move(action), kind, due, interval}));
}

void Run(DelayedCall& call) {
  // Makes up for missed repeats: a call due at 12 with an interval of 0.5 runs three times when
  // the clock stands at 13.1, for 12, 12.5 and 13, and is next due at 13.5.
  while (call.IsPending() && Time().HasReached(call.kind, call.due)) {
    call.due += static_cast<double>(call.interval);
    // Set before the action, so that a cancel from inside it is not overwritten. Without an
    // interval the call ends after one run; otherwise this loop would never stop.
    call.over = !(call.interval > 0);
    call.action();
  }
}

}  // namespace

void CallLater(float seconds, Action action, TimeKind kind) { Schedule(seconds, 0, std::move(action), kind); }

void Timer::Start(float seconds, Action action) { Repeat(seconds, 0, std::move(action)); }

void Timer::Restart(float seconds, Action action) {
  Cancel();
  Start(seconds, std::move(action));
}

void Timer::Repeat(float firstAfter, float interval, Action action) {
  // Handles of finished calls are dropped here, or a timer that is started again and again would
  // collect them.
  std::erase_if(_calls, [](const auto& call) { return call.expired(); });
  _calls.push_back(Schedule(firstAfter, interval, std::move(action), TimeKind::Game));
}

void Timer::Cancel() {
  for (const auto& handle : _calls) {
    if (const auto call = handle.lock()) call->over = true;
  }
  _calls.clear();
}

bool Timer::IsPending() const {
  return std::ranges::any_of(_calls, [](const auto& handle) {
    const auto call = handle.lock();
    return call && call->IsPending();
  });
}

void RunDelayedCalls() {
  auto& pending = Service<DelayedCalls>().pending;
  const GameTime& time = Time();
  // Gathered before any action runs. Actions may schedule more calls and so reallocate `pending`,
  // but the calls themselves stay put on the heap. New ones wait for the next round, even with a
  // delay of 0.
  std::vector<DelayedCall*> due;
  for (const auto& call : pending) {
    if (time.HasReached(call->kind, call->due)) due.push_back(call.get());
  }
  // Earliest first; calls due at the same moment keep the order in which they were scheduled.
  std::ranges::stable_sort(due, {}, &DelayedCall::due);
  for (DelayedCall* call : due) Run(*call);
  std::erase_if(pending, [](const auto& call) { return !call->IsPending(); });
}

}  // namespace velkaro
