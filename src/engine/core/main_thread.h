#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"

namespace velkaro {

// Carries work from other threads to the start of the next frame, in order. Copies share one queue, and a
// copy that outlives the game posts into the void, so a worker thread should keep a copy of its own.
class MainThreadQueue {
 public:
  MainThreadQueue();

  // From any thread. Make the action, or at least its `Owner`, on the main thread.
  void Post(Action action) const;
  // Runs what has been posted so far.
  void Drain() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> _shared;
};

MainThreadQueue& MainThread();

}  // namespace velkaro
