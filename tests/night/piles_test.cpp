/*
 * Follows piles in the camp from being tapped, through a survivor clearing them, to their reward
 * or their loss at nightfall, and checks where they are placed. Most cases share a fixture that
 * enters the camp, takes its first pile and first survivor, and records which screens are asked
 * for. The tests change the camp's data and then call a refresh, which brings the objects in the
 * scene into line with it. A last case does the same for crates and also checks that walkers are
 * kept off them.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/lifetime/stat_data.h"
#include "combat/healther_controller.h"
#include "engine/app/screen.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/camera.h"
#include "night/piles/la_ji_mono.h"
#include "night/piles/la_jis.h"
#include "night/walkers/free_walk.h"
#include "support/field_test.h"

namespace velkaro {
namespace {

using enum LaJiState;
using Work = SurvivorWorkStateEnum;

class PilesTest : public FieldTest {
 protected:
  // The camp is entered first, and it must already hold a pile and a survivor: at(0) throws on an
  // empty list.
  PilesTest() {
    EnterCamp();
    _pile = Camp().LaJis.at(0);
    _worker = Camp().Survivors().front();
    _screens = &WatchScreens();
  }

  // Looked up afresh on each call and dereferenced unchecked, so it is only for times when the
  // pile has an object in the scene.
  LaJiMono& Pile() const { return *LaJis::Instance().PileOf(*_pile); }
  void TapPile() { TapWorld(Pile().Self().Position()); }
  // Waits for exactly this state, so a test can stop the work on the way (Moving) or at the pile
  // (Opening).
  void SendWorker(LaJiState until) {
    _worker->Controller()->Get<FreeWalk>().ClearLaJi(*_pile);
    WaitUntil([&] { return Pile().State() == until; });
  }
  // The pile leaves the camp's data as night begins, and the worker must be free again at once,
  // with neither a stop nor a line left on him. That its object is gone is checked in the morning.
  void ExpectLostAtNightfall() {
    BeginNight();
    EXPECT_EQ(std::ranges::count(Camp().LaJis, _pile), 0);
    EXPECT_TRUE(LaJis::Instance().WorkingSurvivorIds.empty());
    EXPECT_FALSE(_worker->Controller()->IsStopMove() || _worker->Controller()->HasIndicateLine("chest"));
    BeginMorning();
    EXPECT_FALSE(LaJis::Instance().PileOf(*_pile));
  }

  // Shared ownership keeps the pile alive after the camp drops it, so it can still be compared and
  // looked up.
  std::shared_ptr<LaJiInst> _pile;
  SurvivorPtr _worker;
  ScreenRequests* _screens;
};

TEST_F(PilesTest, ASurvivorWalksUpAndClearsItAndItsRewardWaitsForATap) {
  TapPile();
  // Taking the recorded request out resets it, so the check after the next tap sees only what that
  // tap asked for.
  EXPECT_EQ(std::exchange(_screens->pile, nullptr), _pile);

  SendWorker(Moving);
  EXPECT_EQ(_worker->WorkState, Work::BUSY);
  EXPECT_THAT(LaJis::Instance().WorkingSurvivorIds, testing::ElementsAre(_worker->Id()));
  TapPile();
  EXPECT_FALSE(_screens->pile || _screens->clearedPile);

  WaitUntil([&] { return Pile().State() == Opening; });
  // The two waits bracket the end of the work: still busy 0.1 seconds before the clearing time is
  // up, finished 0.1 seconds after it.
  Wait(GlobalSeconds(kPileClearTime) - 0.1f);
  EXPECT_TRUE(Pile().State() == Opening && _worker->Controller()->IsStopMove());
  Wait(0.2f);
  EXPECT_EQ(Pile().State(), Finish);
  // The worker is released as soon as the work ends, without waiting for the reward to be tapped.
  EXPECT_EQ(_worker->WorkState, Work::IN_HOUSE);
  EXPECT_EQ(Stats().clearLajiuCounter, 1);
  EXPECT_TRUE(LaJis::Instance().WorkingSurvivorIds.empty());

  // On the bubble, and the worker strolls off again.
  const Vec2 workplace = _worker->Controller()->Position();
  TapWorld(Pile().Child("Canvas/Finish").Position());
  EXPECT_EQ(_screens->clearedPile, _pile);
  EXPECT_EQ(_screens->worker, _worker);
  WaitUntil([&] { return Distance(_worker->Controller()->Position(), workplace) > 0.5f; });

  // A Ref turns false once its object is destroyed, which shows that the refresh removes the
  // object along with the data.
  const Ref<LaJiMono> shown = Pile();
  std::erase(Camp().LaJis, _pile);
  LaJis::Instance().Refresh();
  Frames();
  EXPECT_FALSE(shown);
}

TEST_F(PilesTest, NightfallOnTheWayLosesIt) {
  SendWorker(Moving);
  ExpectLostAtNightfall();
}

TEST_F(PilesTest, NightfallAtWorkLosesIt) {
  SendWorker(Opening);
  ExpectLostAtNightfall();
}

TEST_F(PilesTest, AnUntouchedPileStaysWhereItIsOvernight) {
  const Vec2 place = Pile().Self().Position();
  BeginNight();
  EXPECT_FALSE(Pile().Self().IsActive());
  BeginMorning();
  EXPECT_TRUE(Pile().Self().IsActive());
  EXPECT_EQ(Pile().Self().Position(), place);
  EXPECT_FALSE(_screens->pileHint);
}

TEST_F(PilesTest, AWorkerSentToRestInMidWorkStaysResting) {
  SendWorker(Opening);
  _worker->WorkState = Work::REST;
  // The state is set directly on the survivor, so the game has to be told of the change.
  Game().NotifySurvivorChange();
  Wait(GlobalSeconds(kPileClearTime) + 0.1f);
  // The pile finishes although its worker has left, and finishing must not put him back to
  // IN_HOUSE as it does in the ordinary case.
  EXPECT_EQ(Pile().State(), Finish);
  EXPECT_EQ(_worker->WorkState, Work::REST);
  EXPECT_FALSE(_worker->Controller());
}

TEST_F(PilesTest, FromTheThirdDayTheFirstPileIsPointedOutUntilOneIsTapped) {
  while (Camp().Day() < 3) Camp().DayState().AddDay();
  LaJis::Instance().Refresh();
  EXPECT_EQ(_screens->pileHint, Camera::ToScreen(Pile().Self().Position()));
  TapPile();
  EXPECT_TRUE(PersistentData::GetBool(SK_GuideLaJi));
  LaJis::Instance().Refresh();
  EXPECT_FALSE(_screens->pileHint);
}

TEST_F(PilesTest, PilesKeepApartInTheirBandsWhileThereIsRoom) {
  while (Camp().LaJis.size() < 30) Camp().LaJis.push_back(std::make_shared<LaJiInst>(*_pile));
  LaJis::Instance().Refresh();
  const auto piles = LaJis::Instance().Child("List").Children();
  ASSERT_EQ(piles.size(), 30);
  for (size_t i = 0; i < piles.size(); ++i) {
    const Vec2 at = piles[i]->Position();
    // The second condition keeps the middle strip free: x = 2 fails it, x = -4 passes.
    EXPECT_TRUE(Rect({-6, -3.2f}, {7.5f, 3.5f}).Contains(at) && std::abs(at.x) >= 3.5f);
    EXPECT_EQ(piles[i]->Name(), std::to_string(i + 1));
    // Distances are compared among the first six piles only, which makes 15 pairs. Later ones may
    // lie closer, as room runs out.
    for (size_t earlier = 0; i < 6 && earlier < i; ++earlier)
      EXPECT_GE(Distance(at, piles[earlier]->Position()), 2);
  }
}

TEST_F(PilesTest, NoneLiesBeyondTheEdgeOfANarrowScreen) {
  Screen().SetActualSize({1280, 1024});
  // Emptied so that all 40 piles are placed anew for the narrow screen. _pile still holds the one
  // being copied.
  Camp().LaJis.clear();
  while (Camp().LaJis.size() < 40) Camp().LaJis.push_back(std::make_shared<LaJiInst>(*_pile));
  LaJis::Instance().Refresh();
  for (const auto& pile : Camp().LaJis) {
    EXPECT_LT(LaJis::Instance().PileOf(*pile)->Self().Position().x, Camera::View().max.x - 0.5f);
  }
}

// Built on FieldTest because the PilesTest constructor would already have entered the camp of
// another run.
TEST_F(FieldTest, APileIsReachedEvenBesideAFullCamp) {
  StartLateRun();
  EnterCamp();
  const auto pile = Camp().LaJis.at(0);
  const HealtherController& worker = *Camp().InHouseSurvivors().front()->Controller();
  LaJiMono& shown = *LaJis::Instance().PileOf(*pile);
  shown.Self().SetPosition({3.5f, -1.9f});
  worker.Get<FreeWalk>().ClearLaJi(*pile);
  WaitUntil([&] { return shown.State() == Finish; });
}

TEST_F(PilesTest, ACrateIsTappedAndWalkedRoundUntilItIsTakenOrNightFalls) {
  Camp().KongTous.push_back(std::make_shared<KongTouInst>());
  LaJis::Instance().RefreshKongTou();
  // Refreshing twice must not put up a second crate for the same entry.
  LaJis::Instance().RefreshKongTou();
  Frames(2);
  const Object& crates = LaJis::Instance().Child("KongTouList");
  ASSERT_EQ(crates.ChildCount(), 1);
  const Vec2 middle = crates.ChildAt(0).Position() + Vec2(0, 0.5f);
  // Sample gives the nearest walkable point. If that lies more than 0.05 from the middle, the spot
  // itself is blocked; at 0.3 away, for instance, walkers have to go round.
  const auto isInTheWay = [&] { return Distance(*Navigation().Sample(middle, 2), middle) > 0.05f; };
  EXPECT_TRUE(isInTheWay());
  TapWorld(middle);
  EXPECT_EQ(_screens->airDrop, Camp().KongTous[0]);

  BeginNight();
  EXPECT_FALSE(isInTheWay());
  // The crate is still in the camp's data, so the return of day alone must bring its obstacle
  // back.
  Camp().DayState().SetDayState(CampDayStateEnum::Day);
  Frames(2);
  EXPECT_TRUE(isInTheWay());

  Camp().KongTous.clear();
  LaJis::Instance().RefreshKongTou();
  Frames(2);
  EXPECT_EQ(crates.ChildCount(), 0);
  EXPECT_FALSE(isInTheWay());
}

}  // namespace
}  // namespace velkaro
