/*
 * Drives coroutines from the frame loop. A started routine runs at once up to its first wait,
 * which notes in the shared `RoutineState` the innermost coroutine, the clock and the frame;
 * `ResumeRoutines` later resumes that coroutine directly. Awaiting another routine passes control
 * into it, and its end passes control back. The running list owns the states and the handles hold
 * them weakly, so a finished routine is freed by the sweep in the end-of-frame phase.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/core/error.h"
#include "engine/core/service.h"

namespace velkaro {

struct RoutineState {
  Routine routine;
  Owner owner;
  Owner secondOwner;
  // The innermost of the routines that await one another.
  std::coroutine_handle<> waiting;
  Wait wait;
  double due = 0;
  int64_t waitingSince = 0;
  bool over = false;

  bool IsRunning() const { return !over && owner.IsAlive() && secondOwner.IsAlive(); }

  bool IsDue(const GameTime& time) const {
    if (wait.phase != Wait::Phase::Frame) return true;
    // The frame must have moved on, so even a wait of 0 seconds begun in frame 7 lasts until frame
    // 8. The condition is asked only once the time has come.
    return time.Frame() > waitingSince && time.HasReached(wait.kind, due) &&
           (!wait.condition || wait.condition());
  }

  void Begin() {
    // Has to be set before the first resume, because a `Wait` reaches the state through the
    // promise.
    routine._coroutine.promise().state = this;
    waiting = routine._coroutine;
    Resume();
  }

  void Resume() {
    waiting.resume();
    // Only the end of the outermost coroutine ends the whole; an inner one that finishes hands
    // control to its caller instead.
    if (!routine._coroutine.done()) return;
    over = true;
    routine.await_resume();
  }
};

namespace {

struct Routines {
  std::vector<std::shared_ptr<RoutineState>> running;
};

}  // namespace

void Wait::Begin(RoutineState& state, std::coroutine_handle<> routine) const {
  state.waiting = routine;
  state.wait = *this;
  // Negative and NaN delays count as 0. With the clock at 10, `Seconds(2)` is due at 12.
  state.due = Time().Precise(kind) + static_cast<double>(seconds > 0 ? seconds : 0);
  state.waitingSince = Time().Frame();
}

Wait Seconds(float seconds) { return {.seconds = seconds}; }
Wait RealSeconds(float seconds) { return {.kind = TimeKind::Real, .seconds = seconds}; }
Wait NextFrame() { return {}; }
Wait EndOfFrame() { return {.phase = Wait::Phase::EndOfFrame}; }
Wait NextPhysicsStep() { return {.phase = Wait::Phase::PhysicsStep}; }
Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> caller) const {
  // The awaited routine shares the caller's state, so that its waits replace `waiting` there and
  // the frame loop resumes the innermost one.
  _coroutine.promise().state = caller.promise().state;
  _coroutine.promise().caller = caller;
  return _coroutine;
}

void Routine::await_resume() const {
  if (_coroutine.promise().error) std::rethrow_exception(_coroutine.promise().error);
}

RoutineHandle RoutineHandle::Start(Routine routine, Owner owner, Owner secondOwner) {
  const auto state = std::make_shared<RoutineState>(
      RoutineState{std::move(routine), std::move(owner), std::move(secondOwner)});
  // If an owner is already gone, the coroutine is destroyed without having run a line.
  if (!state->IsRunning()) return {};
  Service<Routines>().running.push_back(state);
  Guarded([&] { state->Begin(); });
  RoutineHandle handle;
  handle._state = state;
  return handle;
}

bool RoutineHandle::IsRunning() const {
  const auto state = _state.lock();
  return state && state->IsRunning();
}

void RoutineHandle::Stop() {
  // Only marks the state. The coroutine frame stays until the sweep, so a routine may stop itself;
  // it then runs on to its next wait and is not resumed.
  if (const auto state = _state.lock()) state->over = true;
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

void ResumeRoutines(Wait::Phase phase) {
  auto& running = Service<Routines>().running;
  const GameTime& time = Time();
  // Those that start meanwhile have had their turn.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    // A resumed routine may start others and so reallocate the vector. The reference is to the
    // state on the heap, which stays where it is.
    RoutineState& state = *running[i];
    if (state.wait.phase != phase || !state.IsRunning()) continue;
    try {
      if (state.IsDue(time)) state.Resume();
    } catch (const std::exception& error) {
      // Also reached when a wait's condition throws. The routine ends and the others still get
      // their turn.
      state.over = true;
      LogException(error);
    }
  }
  if (phase == Wait::Phase::EndOfFrame)
    std::erase_if(running, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace velkaro
