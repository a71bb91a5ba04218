/*
 * Sends each record to the terminal and then to every listener, all under one mutex, so records
 * from different threads never mix. The thread-local flags affect only the thread that sets them.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/error.h"

namespace velkaro {
namespace {

struct Listeners {
  std::mutex mutex;
  std::vector<const LogListener*> all;
};

Listeners& TheListeners() {
  // Never destroyed: destructors of other statics still log.
  static auto* listeners = new Listeners;
  return *listeners;
}

std::atomic<bool> verboseLog = false;
thread_local bool insideListener = false;
// A count, not a flag, so that ErrorsAsInfo objects can be nested.
thread_local int errorsAsInfo = 0;

}  // namespace

void Log(LogLevel level, std::string message) {
  // Must come before the lock: this thread already holds the mutex while a listener runs, and
  // would wait for itself.
  if (insideListener) return;
  if (errorsAsInfo > 0) level = LogLevel::Info;
  const LogRecord record{level, std::move(message)};
  const std::scoped_lock lock(TheListeners().mutex);
  if (level != LogLevel::Info || verboseLog) {
    const char* label = record.IsError() ? "error" : level == LogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "%s: %s\n", label, record.message.c_str());
  }
  insideListener = true;
  // If a listener throws, Guarded logs that through Log, which drops it, and the next listener
  // still gets the record.
  for (const LogListener* listener : TheListeners().all) Guarded([&] { listener->_listen(record); });
  insideListener = false;
}

void LogException(const std::exception& error) { Log(LogLevel::Exception, error.what()); }

LogListener::LogListener(std::function<void(const LogRecord&)> listen) : _listen(std::move(listen)) {
  const std::scoped_lock lock(TheListeners().mutex);
  TheListeners().all.push_back(this);
}

LogListener::~LogListener() {
  // Waits for a record being delivered, so no call is under way afterwards. A listener must not
  // create or destroy listeners while it is called, as the mutex is already held.
  const std::scoped_lock lock(TheListeners().mutex);
  std::erase(TheListeners().all, this);
}

ErrorsAsInfo::ErrorsAsInfo() { ++errorsAsInfo; }
ErrorsAsInfo::~ErrorsAsInfo() { --errorsAsInfo; }

void SetVerboseLog(bool verbose) { verboseLog = verbose; }

}  // namespace velkaro
