/*
 * Tells the time from the system clock, or from a microsecond count once Fix has been called.
 * Every reading goes through UnixMilliseconds, so that one switch governs dates and ticks alike.
 */
#include "engine/core/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "engine/core/service.h"

namespace velkaro {
namespace {

constexpr int64_t kFixedEpochMilliseconds = 1'780'000'000'000;

}  // namespace

WallClock::WallClock() : _seed(uint64_t{std::random_device{}()} << 32 | std::random_device{}()) {}

void WallClock::Fix(uint64_t seed) {
  _seed = seed;
  _readings = 0;
  // Seed 5 starts 5 * 60,007 = 300,035 ms after the epoch. The time is stored before `_fixed`, so
  // no thread reads a fixed clock that is not yet set.
  _fixedMicroseconds = (kFixedEpochMilliseconds + static_cast<int64_t>(seed % 1'000'000) * 60'007) * 1000;
  _fixed = true;
}

// Microseconds keep most of a frame's fraction: 1/60 s adds 16,667.
void WallClock::Advance(double seconds) { _fixedMicroseconds += std::llround(seconds * 1e6); }

int64_t WallClock::UnixMilliseconds() const {
  if (_fixed) return _fixedMicroseconds / 1000;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// The counter tells apart readings within the same millisecond.
uint64_t WallClock::Ticks() { return static_cast<uint64_t>(UnixMilliseconds()) * 10'000 + ++_readings; }

DateTime WallClock::ToDateTime(int64_t unixSeconds) const {
  const std::time_t time = unixSeconds;
  std::tm parts{};
  // A failed conversion or a year past 9900 gives the start of 1970.
  if (!(_fixed ? gmtime_r(&time, &parts) : localtime_r(&time, &parts)) || parts.tm_year > 8000)
    return {1970, 1, 1, 0, 0, 0};
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

WallClock& Clock() { return Service<WallClock>(); }

}  // namespace velkaro
