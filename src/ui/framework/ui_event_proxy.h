#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"

namespace velkaro {

// A handler of a pointer listener: it is given the listener's object and the event.
using UIEventProxy = Callback<Object&, const PointerEvent&>;
using UIEvent = Signal<Object&, const PointerEvent&>;

// From a method of `owner` or a lambda that takes nothing, the object, or the object and the event.
template <class T, class Function>
UIEventProxy MakeEventProxy(T* owner, Function function) {
  if constexpr (std::is_member_function_pointer_v<Function>) {
    if constexpr (std::is_invocable_v<Function, T*, Object&>) {
      return MakeEventProxy(owner, [owner, function](Object& object) { (owner->*function)(object); });
    } else {
      return {owner, function};
    }
  } else if constexpr (std::is_invocable_v<Function&, Object&>) {
    return {owner, [function](Object& object, const PointerEvent&) mutable { function(object); }};
  } else {
    return {owner, std::move(function)};
  }
}

}  // namespace velkaro
