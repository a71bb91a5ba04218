/*
 * Drives the ad manager through a scripted kit that decides which starts and loads fail, how a
 * video ends and when held answers are released. Tests ask for a video through the fixture's Show,
 * let frames or time pass, and compare the answers in results with the kit's record of starts,
 * loads and shows. Start has to run before a video can be shown.
 */
#include "app/ad_manager.h"

#include <thread>

#include "engine/scene/time.h"
#include "platform/settings.h"
#include "support/scene_test.h"
#include "support/scripted_kits.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Ending = ScriptedAdKit::Ending;

class AdManagerTest : public SceneTest {
 protected:
  AdManagerTest() {
    Settings().adSlotDefault = "default";
    Settings().adSlotNight = "night";
    Settings().adSlotSurvivor = "survivor";
    Settings().adSlotFailAgain = "again";
    Settings().adSlotKongTou = "drop";
  }

  void Start() {
    AdManager::Init();
    Frames(2);
  }

  void Show(AdSlot slot) {
    // The thread is noted when the request is made, so an answer delivered on another thread fails
    // the test.
    const auto note = [this, thread = std::this_thread::get_id()](bool earned) {
      EXPECT_EQ(std::this_thread::get_id(), thread);
      results.push_back(earned);
    };
    AdManager::Show({caller, note}, slot);
  }

  ScriptedAdKit& kit = ScriptedAdKit::Install();
  Tracked caller;
  std::vector<bool> results;
};

TEST_F(AdManagerTest, StartsTheKitOnceAndRefusesToShowBeforeThat) {
  Show(SlotIdDefault);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not initialized")));

  Start();
  Start();
  EXPECT_EQ(kit.starts, 1);
  EXPECT_THAT(kit.loads, ElementsAre("night", "survivor", "default", "again", "drop"));
}

TEST_F(AdManagerTest, EachShowingIsAnsweredOnceOnTheMainThread) {
  kit.fromAnotherThread = true;
  Start();
  for (const auto ending : {Ending::Reward, Ending::Skip, Ending::ErrorAfterReward, Ending::Error}) {
    kit.ending = ending;
    Show(SlotIdKongTou);
    Frames(3);
  }
  EXPECT_THAT(results, ElementsAre(true, false, true, false));
  EXPECT_THAT(kit.shows, ElementsAre("drop", "drop", "drop", "drop"));
  // The two errors come from ErrorAfterReward, which still counts as earned, and from the plain
  // Error.
  EXPECT_THAT(TakeErrors(), SizeIs(2));
}

TEST_F(AdManagerTest, ASlotIsReloadedAfterASecondOfGameTime) {
  Start();
  kit.loads.clear();
  Time().SetScale(0);
  Show(SlotIdNight);
  // No reload happens in these three seconds because the scale is 0. Afterwards 0.9 seconds of
  // game time is too short, and 1.1 is enough.
  Wait(3);
  Time().SetScale(1);
  Wait(0.9f);
  EXPECT_THAT(kit.loads, IsEmpty());
  Wait(0.2f);
  EXPECT_THAT(kit.loads, ElementsAre("night"));
}

TEST_F(AdManagerTest, AShowWaitsThroughAFailedStartAndFailedLoads) {
  kit.startsToFail = 1;
  // Enough to fail one load for each of the five slots; with the failed start that makes the six
  // errors counted at the end.
  kit.loadsToFail = 5;
  Start();
  Show(SlotIdDefault);
  Wait(9.5f);
  EXPECT_EQ(kit.starts, 2);
  EXPECT_THAT(results, IsEmpty());
  Wait(1);
  EXPECT_THAT(results, ElementsAre(true));
  // The request named the default slot, but night comes first in the loading order and is shown in
  // its place.
  EXPECT_THAT(kit.shows, ElementsAre("night")) << "Only the first of the five that load is shown";
  EXPECT_THAT(TakeErrors(), SizeIs(6));
}

TEST_F(AdManagerTest, OnlyTheLatestCallerIsAnsweredAndNoSecondVideoStarts) {
  Start();
  kit.holdAnswers = true;
  // The next Show replaces this callback before the kit answers, so running it at all is a
  // failure. The video itself stays the first one, default.
  AdManager::Show({caller, [] { ADD_FAILURE(); }});
  Show(SlotIdNight);
  kit.Release();
  Frames(3);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(kit.shows, ElementsAre("default"));
}

TEST_F(AdManagerTest, TheCloseAfterAnErrorDoesNotAnswerForTheNextVideo) {
  Start();
  kit.ending = Ending::Error;
  AdManager::Show({caller, [this] {
                     // The next video is requested from inside the answer to the failed one, so
                     // the new request is already waiting when the first video closes.
                     kit.ending = Ending::Reward;
                     Show(SlotIdNight);
                   }});
  Frames(3);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(AdManagerTest, NoVideoStartsForACallerThatHasGone) {
  kit.holdAnswers = true;
  Start();
  Show(SlotIdDefault);
  caller.RenewLife();
  kit.Release();
  Frames(5);
  EXPECT_THAT(kit.shows, IsEmpty());
}

}  // namespace
}  // namespace velkaro
