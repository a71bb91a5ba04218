#pragma once

#include <atomic>
#include <cstdint>

namespace velkaro {

struct DateTime {
  int year;
  int month;
  int day;
  int hour;
  int minute;
  int second;
};

// The date and the time of day, and with them the source of every seed. It follows the system's clock until a
// test fixes it; from then on it moves only with the frames. Any thread may read it.
class WallClock {
 public:
  WallClock();

  // Makes the whole play-through follow from one number. Call it before anything draws.
  void Fix(uint64_t seed);
  void Advance(double seconds);

  int64_t UnixMilliseconds() const;
  int64_t UnixSeconds() const { return UnixMilliseconds() / 1000; }
  // The current millisecond, 0 to 999.
  int Millisecond() const { return static_cast<int>(UnixMilliseconds() % 1000); }
  // A count that is different at every reading, for seeding.
  uint64_t Ticks();
  uint64_t Seed() const { return _seed; }

  // Local time, or UTC on a fixed clock.
  DateTime ToDateTime(int64_t unixSeconds) const;
  DateTime Now() const { return ToDateTime(UnixSeconds()); }

 private:
  uint64_t _seed;
  std::atomic<uint64_t> _readings = 0;
  std::atomic<bool> _fixed = false;
  std::atomic<int64_t> _fixedMicroseconds = 0;
};

WallClock& Clock();

}  // namespace velkaro
