#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/ref.h"
#include "engine/scene/time.h"

namespace velkaro {

struct RoutineState;

// What a routine waits for. Make one with the functions below.
struct Wait {
  enum class Phase { Frame, EndOfFrame, PhysicsStep };

  Phase phase = Phase::Frame;
  TimeKind kind = TimeKind::Game;
  float seconds = 0;
  std::function<bool()> condition;

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    Begin(*routine.promise().state, routine);
  }
  void await_resume() const {}

 private:
  void Begin(RoutineState& state, std::coroutine_handle<> routine) const;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
Wait NextPhysicsStep();
// Asks once a frame, and does not wait if the condition holds already. Name the lambda before the `co_await`
// if it captures more than pointers and references: GCC 12 destroys such temporaries twice.
Wait Until(std::function<bool()> condition);

// Something that takes time, written as a coroutine. It does nothing until a behaviour starts it or another
// routine awaits it. Make it a member function and take its parameters by value: a lambda's captures and a
// reference's target would be gone after the first wait.
//
//   Routine Chest::Open() {
//     co_await Seconds(2);
//     co_await TweenScale(Self(), 0, 0.3f);
//   }
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> routine) const noexcept {
        return routine.promise().caller;
      }
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }

    RoutineState* state = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : _coroutine(std::exchange(other._coroutine, {})) {}
  ~Routine() {
    if (_coroutine) _coroutine.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) const;
  void await_resume() const;

 private:
  friend struct RoutineState;

  explicit Routine(std::coroutine_handle<promise_type> coroutine) : _coroutine(coroutine) {}

  std::coroutine_handle<promise_type> _coroutine;
};

// A routine that has been started. An empty handle is one that is not running.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  // Runs the routine up to its first wait. It ends early when either owner does.
  static RoutineHandle Start(Routine routine, Owner owner, Owner secondOwner = Owner::Forever());

  bool IsRunning() const;
  void Stop();
  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineState> _state;
};

// For the frame loop.
void ResumeRoutines(Wait::Phase phase);

}  // namespace velkaro
