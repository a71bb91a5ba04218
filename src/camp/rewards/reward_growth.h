#pragma once

// How rewards grow with the day, at the difficulty of the live run.
namespace velkaro::RewardGrowth {

int Experience(int day);
int FoodMax(int day);
// The size of one find.
int RandomFood(int day);
int RandomCoins(int day);

}  // namespace velkaro::RewardGrowth
