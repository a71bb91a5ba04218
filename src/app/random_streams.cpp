/*
 * Seeds and hands out the game's random streams. Five are members of the `RandomStreams` service,
 * while the keyed ones live in a `KeyedRandom` service of their own. `SeedShared` leaves the five
 * members alone.
 */
#include "app/random_streams.h"

#include "engine/core/clock.h"
#include "engine/core/service.h"

namespace velkaro {
namespace {

KeyedRandom& Keyed() { return Service<KeyedRandom>(); }

void SeedKeyed() {
  Keyed().Clear();
  Keyed().SeedDefault(Clock().Ticks());
  // `Clear` has dropped the keys, so those that the accessors ask for are added again here.
  for (const std::string_view key : {RandomKeyTanSuoDead, RandomKeyTanSuoReward, RandomKeyGanRanDead}) {
    Keyed().Add(key, Clock().Ticks());
  }
}

}  // namespace

// The offsets keep the seeds apart when each call reads the same millisecond: 500 gives 500 to
// 504.
RandomStreams::RandomStreams()
    : NormalRandom(Clock().Millisecond()),
      FoodRandom(Clock().Millisecond() + 1),
      SurvivorRandom(Clock().Millisecond() + 2),
      TradeRandom(Clock().Millisecond() + 3),
      NewZombieRandom(Clock().Millisecond() + 4) {
  SeedKeyed();
}

void RandomStreams::SeedShared() {
  Random() = RandomStream(Clock().Ticks());
  SeedKeyed();
}

RandomStream& RandomStreams::Default() { return Keyed().Stream({}); }

RandomStream& RandomStreams::TanSuoDead() { return Keyed().Stream(RandomKeyTanSuoDead); }

RandomStream& RandomStreams::TanSuoReward() { return Keyed().Stream(RandomKeyTanSuoReward); }

RandomStream& RandomStreams::GanRanDead() { return Keyed().Stream(RandomKeyGanRanDead); }

RandomStreams& Streams() { return Service<RandomStreams>(); }

}  // namespace velkaro
