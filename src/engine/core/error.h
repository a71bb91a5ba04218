#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace velkaro {

// Something that should not have happened. The engine catches it where it called into the game, logs it and
// goes on.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

void LogException(const std::exception& error);

// Runs one piece of game code, so that its failure stops nothing else.
template <class Function>
void Guarded(Function&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    LogException(error);
  }
}

}  // namespace velkaro
