#pragma once

#include <functional>

namespace velkaro {

namespace detail {
void AddServiceReset(void (*reset)());

template <class T>
inline T* service = nullptr;
}  // namespace detail

// The process's one `T`, made on first use. All process-wide state lives in such objects, so that
// `ResetServices` gives a test a process as good as new. Main thread only.
template <class T>
T& Service() {
  if (!detail::service<T>) {
    detail::service<T> = new T();
    detail::AddServiceReset([] {
      delete detail::service<T>;
      detail::service<T> = nullptr;
    });
  }
  return *detail::service<T>;
}

// The `T` if something has used it already, else null.
template <class T>
T* FindService() {
  return detail::service<T>;
}

// Destroys every service, the newest first.
void ResetServices();

}  // namespace velkaro
