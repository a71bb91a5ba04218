#pragma once

namespace velkaro {

namespace detail {
void AddServiceReset(void (*reset)());
void AddServiceFarewell(void (*farewell)());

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
    if constexpr (requires(T & service) { service.BeforeReset(); }) {
      detail::AddServiceFarewell([] { detail::service<T>->BeforeReset(); });
    }
  }
  return *detail::service<T>;
}

// The `T` if something has used it already, else null.
template <class T>
T* FindService() {
  return detail::service<T>;
}

// Destroys every service, the newest first. Before that, while all are still there, it calls the
// `BeforeReset` of those that have one.
void ResetServices();

}  // namespace velkaro
