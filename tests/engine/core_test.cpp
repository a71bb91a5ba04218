/*
 * Pins down the small building blocks that the engine rests on: handles, signals, number parsing
 * and formatting, random draws and logging. Most tests feed in edge cases and compare exact
 * results. The signal tests go further and change or destroy the signal while it is being raised.
 */
#include <set>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/strings.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using CoreTest = FreshTest;

struct Thing : Tracked {
  int value = 7;
};

TEST_F(CoreTest, HandleReadsEmptyAndThrowsOnceItsTargetIsGone) {
  auto thing = std::make_unique<Thing>();
  const Ref<Thing> handle = thing.get();
  EXPECT_EQ(handle->value, 7);
  thing.reset();
  EXPECT_FALSE(handle);
  // Using the handle after its target is gone throws an error that names the type, where a plain
  // pointer would be undefined behaviour.
  EXPECT_THAT([&] { return handle->value; }, testing::ThrowsMessage<Error>(HasSubstr("Thing")));
}

TEST_F(CoreTest, SignalCallsASnapshotButNeverADeadOwner) {
  Signal<int> signal;
  Tracked first, removed, added;
  auto dying = std::make_unique<Tracked>();
  std::string calls;
  signal.Connect(first, [&](int round) {
    calls += "a";
    if (round > 0) return;
    // Round 0 gives "ar": the removed listener is still in the snapshot and is called, the dead
    // owner's is not, and the added one must wait. Round 1 gives "an", for "aran" in all.
    signal.Disconnect(removed);
    signal.Connect(added, [&] { calls += "n"; });
    dying.reset();
  });
  signal.Connect(removed, [&] { calls += "r"; });
  signal.Connect(*dying, [&] { calls += "d"; });
  signal.Raise(0);
  signal.Raise(1);
  EXPECT_EQ(calls, "aran");
}

TEST_F(CoreTest, SignalSurvivesReentryFailureAndItsOwnDestruction) {
  auto signal = std::make_unique<Signal<int>>();
  const Tracked owner;
  std::vector<int> heard;
  signal->Connect(owner, [&](int depth) {
    // The return matters: the outer call must not go on to the reset below. The inner raise
    // destroys the signal and throws, yet the second listener still hears 1, and then 0 once the
    // outer raise goes on.
    if (depth == 0) return signal->Raise(1);
    signal.reset();
    throw Error("broken listener");
  });
  signal->Connect(owner, [&](int depth) { heard.push_back(depth); });
  signal->Raise(0);
  EXPECT_THAT(heard, ElementsAre(1, 0));
  EXPECT_THAT(TakeErrors(), ElementsAre("broken listener"));
}

TEST_F(CoreTest, RoundsHalvesToEvenAndSaturates) {
  // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. Values too large for an int stop
  // at its limits, and NaN gives 0.
  for (const auto& [value, rounded] : std::vector<std::pair<float, int>>{
           {0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-2.5f, -2}, {1e20f, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}}) {
    EXPECT_EQ(RoundToInt(value), rounded) << value;
  }
}

TEST_F(CoreTest, ParsesStrictly) {
  EXPECT_EQ(TryParseInt(" +12 "), 12);
  EXPECT_EQ(TryParseFloat("-0.15"), -0.15f);
  // The whole text must be a number that fits, apart from spaces around it; a second sign or an
  // overflow is refused rather than cut short.
  for (const char* text : {"", "1.5", "12x", "+-1", "99999999999"}) EXPECT_FALSE(TryParseInt(text)) << text;
  for (const char* text : {"", "0,15", "nan", "inf", "1e99"}) EXPECT_FALSE(TryParseFloat(text)) << text;
}

TEST_F(CoreTest, FormatsNumbersAndPatterns) {
  EXPECT_EQ(FormatShort(2), "2");
  EXPECT_EQ(FormatShort(100), "100");
  // As a float this is slightly below 1.005, so rounding the stored value would give 1. The
  // expected text follows the decimal as it was written.
  EXPECT_EQ(FormatShort(1.005f), "1.01");
  EXPECT_EQ(FormatShort(-0.001f), "0");
  EXPECT_EQ(FormatFixed(-0.5f), "-0.50");
  EXPECT_EQ(FormatDecimals(1, 1, 2), "1.0");
  // The product lands a hair above 15, and the text must not show it.
  EXPECT_EQ(FormatFloat(0.15f * 100), "15");
  EXPECT_EQ(FormatIndexed("{1} of {0} {{x}}", {3, 0.1f}), "0.1 of 3 {x}");
  EXPECT_EQ(FormatIndexed("{0} {0|day|days}, {1} {1|night|nights}", {1, 2}), "1 day, 2 nights");
  // The form is picked by value: a 1 inside tags still counts as one, while 0 and 1.5 take the
  // second form.
  EXPECT_EQ(FormatIndexed("{0|one|more} {1|one|more} {2|one|more}", {"<b>1</b>", 0, 1.5f}), "one more more");
  // With one argument given, index 1 is out of range. Stray braces, a name for an index and a
  // choice with a single form are refused too.
  for (const char* pattern : {"{1}", "{", "}", "{x}", "{0|day}", "{1|day|days}"})
    EXPECT_THROW(FormatIndexed(pattern, {1}), Error) << pattern;
  EXPECT_EQ(FirstCharacters("夜が来る", 2), "夜が");
}

TEST_F(CoreTest, IntegerDrawsExcludeTheTop) {
  std::set<int> seen;
  // Three values are possible, so 200 draws all but surely show each of them, and a 2 would show
  // up as well.
  for (int i = 0; i < 200; ++i) seen.insert(Random().Range(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
  // An empty range gives its lower end.
  EXPECT_EQ(Random().Range(4, 4), 4);
}

TEST_F(CoreTest, OneSeedRepeatsDrawsAndGuids) {
  const auto sample = [this](uint64_t seed) {
    // Restarting with the seed inside the sample makes each one independent of the draws before
    // it.
    Restart(seed);
    return std::pair(NewGuid(), Random().Value());
  };
  EXPECT_EQ(sample(5), sample(5));
  EXPECT_NE(sample(5).first, sample(6).first);
}

// A walk that damages a save on purpose logs its refusal as info, but only while it means to.
TEST_F(CoreTest, ErrorsAreInfoOnlyWhileTheyAreMeant) {
  std::vector<LogLevel> levels;
  const LogListener listener([&levels](const LogRecord& record) { levels.push_back(record.level); });
  {
    // While this object lives, errors and warnings alike are logged as info. The same message
    // after the block is an error again, and the only one that TakeErrors returns.
    const ErrorsAsInfo meant;
    LogError("refused");
    LogWarning("kept aside");
  }
  LogError("refused");
  EXPECT_THAT(levels, ElementsAre(LogLevel::Info, LogLevel::Info, LogLevel::Error));
  EXPECT_THAT(TakeErrors(), ElementsAre("refused"));
}

}  // namespace
}  // namespace velkaro
