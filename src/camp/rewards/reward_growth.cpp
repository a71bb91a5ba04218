/*
 * Works out how much experience, food and coins a given day is worth. The curves take their
 * constants through the two `Term` overloads, from the global settings or from the live run's
 * difficulty. They are computed in double and pass through `SaturateToInt` before anything is
 * returned or drawn from.
 */
#include "camp/rewards/reward_growth.h"

#include <cmath>

#include "app/random_streams.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "engine/core/numbers.h"

namespace velkaro::RewardGrowth {
namespace {

// The sums with the day are single precision, and the powers and logarithms double.
double Wide(float value) { return static_cast<double>(value); }
double PlusDay(FloatKey key, int day) { return Wide(Global(key) + static_cast<float>(day)); }
double Term(FloatKey key) { return Wide(Global(key)); }
double Term(DifficultyKey key) { return Wide(Game().DifficultValue(key)); }
// Change of base, so `Log(8, 2)` is about 3. The base must be positive and not 1, where the
// divisor would be 0.
double Log(double value, double base) { return std::log(value) / std::log(base); }

}  // namespace

int Experience(int day) {
  const double growth = std::pow(day, Term(kExperienceDayPower)) + Term(kExperienceLogOffset);
  return SaturateToInt(Log(growth, Term(kExperienceLogBase)) + PlusDay(kExperienceBase, day));
}

int FoodMax(int day) { return SaturateToInt(Log(PlusDay(kFoodMaxDayOffset, day), Term(kFoodMaxLogBase))); }

// Food has a random stream of its own, so drawing coins does not shift it.
int RandomFood(int day) { return Streams().FoodRandom.RangeInclusive(Global(kFoodRewardMin), FoodMax(day)); }

int RandomCoins(int day) {
  const double low = std::pow(PlusDay(kCoinsLowDayOffset, day), Term(kCoinsLowPower)) + Term(kCoinsLowBase);
  const double high = std::pow(PlusDay(kCoinsHighDayOffset, day), Term(kCoinsHighPower)) +
                      Term(kCoinsHighBase) + Wide(Global(kCoinsHighPerDay) * static_cast<float>(day));
  // Both curves become whole numbers first, so the draw is between two ints.
  return Random().Range(SaturateToInt(low), SaturateToInt(high));
}

}  // namespace velkaro::RewardGrowth
