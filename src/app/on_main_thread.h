#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/core/main_thread.h"

namespace velkaro {

// A function for a platform kit to call on any thread. The calls reach `callback` on the main thread, in
// their order, at the start of the next frame.
template <class... Args>
std::function<void(Args...)> OnMainThread(Callback<Args...> callback) {
  return [queue = MainThread(), callback = std::move(callback)](Args... args) {
    queue.Post({callback.GetOwner(), [callback, args...] { callback(args...); }});
  };
}

}  // namespace velkaro
