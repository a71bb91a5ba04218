#pragma once

#include <string_view>

#include "engine/core/random.h"

namespace velkaro {

inline constexpr std::string_view RandomKeyTanSuoDead = "TanSuoDead";
inline constexpr std::string_view RandomKeyTanSuoReward = "TanSuoReward";
inline constexpr std::string_view RandomKeyGanRanDead = "GanRanDead";

// The streams that are kept for one purpose each, so that no other draw changes that kind of luck. All are
// seeded from the clock.
class RandomStreams {
 public:
  RandomStreams();

  // Seeds the engine's general stream and the keyed ones afresh.
  void SeedShared();

  // The keyed stream for chest drops, piles, battery charges and other small picks.
  RandomStream& Default();
  // Expedition injuries
  RandomStream& TanSuoDead();
  // Expedition finds
  RandomStream& TanSuoReward();
  // Deaths from infection
  RandomStream& GanRanDead();

  RandomStream NormalRandom;     // a new survivor's looks
  RandomStream FoodRandom;       // amounts of food found
  RandomStream SurvivorRandom;   // whether visitors come
  RandomStream TradeRandom;      // whether the trader comes
  RandomStream NewZombieRandom;  // whether a new kind of zombie appears
};

RandomStreams& Streams();

}  // namespace velkaro
