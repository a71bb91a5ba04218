#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace velkaro {

// An event. Raising it calls the listeners that it had at that moment, in the order of subscription, except
// those whose owner has died. It may be raised again, changed or destroyed from inside a listener.
//
//   game.OnSurvivorDead.Connect(this, &NightPanel::ShowSurvivor);
template <class... Args>
class Signal {
 public:
  using Listener = Callback<Args...>;

  template <class OwnerType, class Function>
  void Connect(OwnerType&& owner, Function function) {
    Connect(Listener(std::forward<OwnerType>(owner), std::move(function)));
  }

  void Connect(Listener listener) {
    auto listeners = LivingListenersExcept({});
    listeners->push_back(std::move(listener));
    _listeners = std::move(listeners);
  }

  // Removes every listener of that owner.
  void Disconnect(const Owner& owner) { _listeners = LivingListenersExcept(owner); }
  void Clear() { _listeners.reset(); }

  size_t ListenerCount() const {
    if (!_listeners) return 0;
    return std::ranges::count_if(*_listeners, [](const Listener& listener) { return !!listener; });
  }
  bool HasListeners() const { return ListenerCount() > 0; }

  void Raise(Args... args) const {
    if (const auto snapshot = _listeners) {
      for (const Listener& listener : *snapshot) listener(args...);
    }
  }

 private:
  std::shared_ptr<std::vector<Listener>> LivingListenersExcept(const Owner& owner) const {
    auto kept = std::make_shared<std::vector<Listener>>();
    if (!_listeners) return kept;
    for (const Listener& listener : *_listeners) {
      if (listener && listener.GetOwner() != owner) kept->push_back(listener);
    }
    return kept;
  }

  std::shared_ptr<const std::vector<Listener>> _listeners;
};

}  // namespace velkaro
