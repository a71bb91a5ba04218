/*
 * Collects actions from any thread under a mutex and runs them in the order of posting when Drain
 * is called.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/core/service.h"

namespace velkaro {

struct MainThreadQueue::Shared {
  std::mutex mutex;
  std::vector<Action> actions;
};

MainThreadQueue::MainThreadQueue() : _shared(std::make_shared<Shared>()) {}

void MainThreadQueue::Post(Action action) const {
  const std::scoped_lock lock(_shared->mutex);
  _shared->actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() const {
  std::vector<Action> actions;
  {
    const std::scoped_lock lock(_shared->mutex);
    // The actions run after the lock is released, so one of them may post again; that waits for
    // the next Drain.
    actions.swap(_shared->actions);
  }
  for (const Action& action : actions) action();
}

MainThreadQueue& MainThread() { return Service<MainThreadQueue>(); }

}  // namespace velkaro
