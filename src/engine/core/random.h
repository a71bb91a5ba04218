#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"

namespace velkaro {

// One seeded stream of random numbers, the same on every machine.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed = 0) : _state(seed) {}

  uint64_t NextBits();
  // Excludes `hi`, and gives `lo` when the two are equal. With `hi` below `lo` it counts down, still
  // excluding `hi`.
  int Range(int lo, int hi);
  // These include both ends.
  int RangeInclusive(int lo, int hi);
  float Range(float lo, float hi);
  // From 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();

  // Throws when there is nothing to pick from.
  template <class List>
  decltype(auto) Pick(List&& list) {
    if (std::empty(list)) throw Error("Picked from an empty list");
    return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
  }

 private:
  uint64_t _state;
};

// The general stream, for every draw that has no stream of its own. Assign to it to seed it.
RandomStream& Random();

// Streams addressed by a key, and a default one for keys that have none. A service.
class KeyedRandom {
 public:
  void Clear() { _streams.clear(); }
  void SeedDefault(uint64_t seed) { _default = RandomStream(seed); }
  void Add(std::string_view key, uint64_t seed);
  RandomStream& Stream(std::string_view key);

 private:
  RandomStream _default;
  OrderedMap<std::string, std::shared_ptr<RandomStream>> _streams;
};

// A new GUID in the usual 36 characters. It follows from the clock's seed and disturbs no other stream.
std::string NewGuid();

}  // namespace velkaro
