/*
 * Draws seeded pseudo-random numbers, points and GUIDs. Each draw goes through NextBits, which
 * advances one 64-bit state, so results depend on the seed and on the order of calls. The general
 * and GUID streams are services, made on first use and dropped by ResetServices.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace velkaro {
namespace {

struct GeneralStream {
  RandomStream stream{Clock().Seed()};
};

struct GuidStream {
  // The inverted seed starts GUIDs from a different state than the general stream, even when both
  // read the same clock seed.
  RandomStream stream{~Clock().Seed()};
};

}  // namespace

uint64_t RandomStream::NextBits() {
  // SplitMix64: neighbouring seeds give unrelated streams.
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int RandomStream::Range(int lo, int hi) {
  const int64_t span = int64_t{hi} - lo;
  if (span == 0) return lo;
  // Range(5, 2) has span -3, so step is 0 to 2 and the result is 5, 4 or 3.
  const auto step = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? lo + step : lo - step);
}

int RandomStream::RangeInclusive(int lo, int hi) {
  if (hi <= lo) return lo;
  const auto choices = static_cast<uint64_t>(int64_t{hi} - lo + 1);
  return static_cast<int>(lo + static_cast<int64_t>(NextBits() % choices));
}

float RandomStream::Range(float lo, float hi) {
  return std::clamp(Lerp(lo, hi, Value()), std::min(lo, hi), std::max(lo, hi));
}

float RandomStream::Value() { return static_cast<float>(NextBits() >> 40) / float{0xFFFFFF}; }

Vec2 RandomStream::InsideUnitCircle() {
  // The root spreads points evenly over the area; a plain Value would crowd them at the centre.
  const float radius = std::sqrt(Value());
  return Rotated({radius, 0}, Range(0.0f, 360.0f));
}

RandomStream& Random() { return Service<GeneralStream>().stream; }

void KeyedRandom::Add(std::string_view key, uint64_t seed) {
  _streams[key] = std::make_shared<RandomStream>(seed);
}

RandomStream& KeyedRandom::Stream(std::string_view key) {
  const auto* stream = _streams.Find(key);
  return stream ? **stream : _default;
}

std::string NewGuid() {
  RandomStream& stream = Service<GuidStream>().stream;
  const uint64_t high = stream.NextBits();
  const uint64_t low = stream.NextBits();
  // The version digit is fixed at 4, and the mask with 0x8000 makes the variant digit 8, 9, a or
  // b.
  return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFF,
                     (low >> 48 & 0x3FFF) | 0x8000, low & 0xFFFFFFFFFFFF);
}

}  // namespace velkaro
