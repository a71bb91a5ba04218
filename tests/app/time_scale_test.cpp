/*
 * Checks how competing requests for the game's speed are settled and what they do to the music's
 * pitch. Each request has a key, a level and a value; the highest level held decides the speed,
 * and without requests it is 1. ResetTimeScale drops the requests and restores the pitch.
 */
#include "app/time_scale.h"

#include "app/audio_manager.h"
#include "engine/scene/time.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using enum TimeScaleLevelEnum;
using TimeScaleTest = FreshTest;

// The game's speed and the music's pitch.
std::pair<float, float> Speeds() { return {Time().Scale(), Audio().Music().Pitch()}; }

TEST_F(TimeScaleTest, SlowMotionOverridesTheBattleSpeedAndTakesTheMusicAlong) {
  SetTimeScale(kSpeedRequest, Normal, 1.5f);
  EXPECT_EQ(Speeds(), std::pair(1.5f, 1.0f));
  SetTimeScale(kSlowMotionRequest, High, 0.3f);
  EXPECT_EQ(Speeds(), std::pair(0.3f, 0.3f));
  RemoveTimeScale(kSlowMotionRequest);
  EXPECT_EQ(Speeds(), std::pair(1.5f, 1.0f));

  SetTimeScale(kSlowMotionRequest, High, 0.3f);
  // The battle speed is withdrawn while overridden, so the end of slow motion leads back to 1, not
  // to 1.5.
  RemoveTimeScale(kSpeedRequest);
  RemoveTimeScale(kSlowMotionRequest);
  EXPECT_EQ(Speeds(), std::pair(1.0f, 1.0f));
}

TEST_F(TimeScaleTest, APauseWinsAndLeavesThePitchAlone) {
  SetTimeScale(kPauseRequest, Highest, 0);
  SetTimeScale(kSlowMotionRequest, High, 0.3f);
  EXPECT_EQ(Speeds(), std::pair(0.0f, 1.0f));
  RemoveTimeScale(kPauseRequest);
  // Slow motion was requested behind the pause and left the pitch at 1; the end of the pause does
  // not catch up on that.
  EXPECT_EQ(Speeds(), std::pair(0.3f, 1.0f));

  SetTimeScale(kSlowMotionRequest, High, 0.3f);
  SetTimeScale(kPauseRequest, Highest, 0);
  RemoveTimeScale(kSlowMotionRequest);
  // Slow motion ended behind the pause, so its pitch of 0.3 stays until the reset.
  EXPECT_EQ(Speeds(), std::pair(0.0f, 0.3f));
  RemoveTimeScale(kPauseRequest);
  RemoveTimeScale(kSlowMotionRequest);
  EXPECT_EQ(Speeds(), std::pair(1.0f, 0.3f)) << "A key that is not there changes nothing";
  ResetTimeScale();
  EXPECT_EQ(Speeds(), std::pair(1.0f, 1.0f));
}

TEST_F(TimeScaleTest, AmongEqualsTheEarliestKeyWinsUntilItIsRemoved) {
  SetTimeScale("z", Normal, 2);
  SetTimeScale("a", Normal, 3);
  // Setting a held key again changes its value but not its place, so z still beats a. Once removed
  // and set anew, it comes after a.
  SetTimeScale("z", Normal, 4);
  EXPECT_EQ(Time().Scale(), 4);
  RemoveTimeScale("z");
  SetTimeScale("z", Normal, 2);
  EXPECT_EQ(Time().Scale(), 3);
  ResetTimeScale();
  SetTimeScale("b", Normal, 5);
  EXPECT_EQ(Time().Scale(), 5);
}

}  // namespace
}  // namespace velkaro
