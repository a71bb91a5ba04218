#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/ref.h"

namespace velkaro {

// A function with an owner. Calling it does nothing once the owner is gone, and an error inside it is logged
// instead of thrown. The function may take all of the arguments or none.
//
//   Callback<int>{this, &Shop::Sell}      Callback<int>{this, [this] { Refresh(); }}
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class Function>
  requires(!std::is_member_function_pointer_v<Function>) Callback(Owner owner, Function function)
      : _owner(std::move(owner)) {
    if constexpr (std::is_invocable_v<Function&, Args...>) {
      _function = std::move(function);
    } else {
      _function = [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* owner, Method method) : _owner(owner) {
    _function = [owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, T*, Args...>) {
        (owner->*method)(std::forward<Args>(args)...);
      } else {
        (owner->*method)();
      }
    };
  }

  explicit operator bool() const { return _function && _owner.IsAlive(); }
  const Owner& GetOwner() const { return _owner; }

  void operator()(Args... args) const {
    if (!*this) return;
    // A copy, because the function may replace or destroy this callback.
    Guarded([&, function = _function] { function(std::forward<Args>(args)...); });
  }

 private:
  Owner _owner;
  std::function<void(Args...)> _function;
};

using Action = Callback<>;

}  // namespace velkaro
