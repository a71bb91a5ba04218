#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace velkaro {

// The numbers are written to the log files.
enum class LogLevel { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

struct LogRecord {
  LogLevel level;
  std::string message;

  bool IsError() const { return level != LogLevel::Info && level != LogLevel::Warning; }
};

// Any thread may log.
void Log(LogLevel level, std::string message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every record while it exists: on the thread that logged, one record at a time. What a listener itself
// logs is dropped.
class LogListener {
 public:
  explicit LogListener(std::function<void(const LogRecord&)> listen);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  friend void Log(LogLevel level, std::string message);

  std::function<void(const LogRecord&)> _listen;
};

// While one lives, what this thread logs as a warning or an error is logged as info: for a walk through the
// game that brings about on purpose what would be a fault in play, such as a damaged save.
class ErrorsAsInfo {
 public:
  ErrorsAsInfo();
  ErrorsAsInfo(const ErrorsAsInfo&) = delete;
  ErrorsAsInfo& operator=(const ErrorsAsInfo&) = delete;
  ~ErrorsAsInfo();
};

// Warnings and errors always go to the terminal; this adds the info lines.
void SetVerboseLog(bool verbose);

}  // namespace velkaro
