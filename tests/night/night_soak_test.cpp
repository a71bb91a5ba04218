/*
 * Plays random camps through whole nights and checks that each win is announced once and leaves
 * nothing unsettled, then that a fight can be left midway. FoundCamp builds a camp from a seed,
 * FightNight runs a planned night to its decision, and Meddle acts as the player while the fight
 * goes on. They share one dice stream, so adding or moving a draw changes what a known seed
 * produces. Counts gathered in _tally end up as properties of the test.
 */
#include <fmt/ranges.h>

#include <map>

#include "app/scenes.h"
#include "app/time_scale.h"
#include "camp/rewards/reward_manager.h"
#include "combat/healther_move.h"
#include "night/chests/chest.h"
#include "night/chests/zhan_shu_manager.h"
#include "night/survivors/survivor_controller.h"
#include "soak_fixture.h"

namespace velkaro {
namespace {

constexpr int kShards = 5;
constexpr int kNightTypes = 5;
constexpr int kNightsInARow = 3;
// Game seconds. The schedule takes 30 of them.
constexpr float kLongestNight = 900;

// Whole nights in camps of every size, with a player who meddles at random.
class NightSoakTest : public SoakNightTest, public testing::WithParamInterface<int> {
 protected:
  // The dice are seeded before anything else because even the screen size is drawn from them.
  // GetParam must stay out of this and the other helpers: the plain TEST_F below uses them too,
  // and has no parameter.
  void FoundCamp(uint64_t seed) {
    _dice = RandomStream(seed);
    const glm::ivec2 screens[] = {{1920, 1080}, {2520, 1080}, {1440, 1080}};
    BootToTitle({.seed = seed, .size = _dice.Pick(screens)});
    RunOptions run;
    // Each rule has its own roll, so a run may start with none of them or with all three.
    for (const RuleId rule : {RuleId::kZombieBatches, RuleId::kFasterZombies, RuleId::kZombieHealthGrowth}) {
      if (OneIn(4)) run.rules.push_back(rule);
    }
    StartNewRun(run);

    const int level = _dice.RangeInclusive(1, 12);
    for (int recruits = _dice.Range(0, 12); recruits > 0; --recruits) {
      const SurvivorPtr survivor = Recruit(RoleId(_dice.Pick(Tables().TbRole.DataList()).Id), level);
      if (OneIn(6)) survivor->SetShengHua({static_cast<int>(MutationId::kKindredScent), 5});
    }
    for (const cfg::Build& kind : Tables().TbBuild.DataList()) {
      if (kind.Id != kMainHouse && OneIn(2)) Erect(BuildId(kind.Id), _dice.RangeInclusive(1, 4));
    }
    for (const cfg::Zombie& kind : Tables().TbZombie.DataList()) {
      if (kind.Id != kPlainZombie && OneIn(4)) Camp().AddNewZombieToStorage(kind.Id);
    }
    // Capped by the level given to the recruits: with level 7 the zombies get 1 to 7.
    Camp().zombieLevel = _dice.RangeInclusive(1, level);
    // Comes last, so the scene opens on a camp whose data is already complete.
    EnterCamp();
  }

  // Tells whether it was won. A loss is fought on from once, as the loss screen allows.
  bool FightNight() {
    // The counters must exist before the fight starts, or early events would be missed.
    const EventCount wins(Game().OnGameEndHandler);
    const EventCount dropped(Game().OnChestDrop);
    const EventCount opened(Game().OnChestOpened);
    const EventCount calledOff(Game().OnChestOpenIntercept);
    const EventCount finished(Game().OnChestFinish);
    // Rolled once for the whole night, so some nights pass with no player input at all.
    const bool meddles = !OneIn(4);
    const bool won = FightUntilDecided(kLongestNight, [&] {
      if (meddles) Meddle();
      return true;
    });
    // Tallied before the early return, so that lost nights count as well.
    _tally["chests dropped"] += dropped();
    _tally["chests opened by hand"] += opened();
    _tally["openings called off"] += calledOff();
    if (!won) return false;

    // The number of rewards is noted at the moment of the win. The wait then gives a second win
    // event or a late reward time to show up. The counters are still live, so a chest that drops
    // during the wait must also finish.
    const size_t rewards = Game().Rewards().RewardItems.size();
    Wait(3);
    EXPECT_EQ(wins(), 1);
    EXPECT_EQ(finished(), dropped());
    EXPECT_EQ(Game().Rewards().RewardItems.size(), rewards);
    EXPECT_FALSE(Fight().hasZombie());
    return true;
  }

  // One call may do up to three things: change the speed, tap a chest and give a survivor an
  // order.
  void Meddle() {
    if (OneIn(30)) SetTimeScale(kSpeedRequest, TimeScaleLevelEnum::Normal, _dice.Range(1.0f, 3.0f));
    if (const auto chests = Fight().AllChests(); !chests.empty() && OneIn(4)) {
      const Ref<Chest> chest = _dice.Pick(chests);
      const Object& close = chest->Child("Canvas/Close");
      // The close button is a target only while it is showing; otherwise the tap goes to the
      // chest.
      TapWorld(close.IsActive() && OneIn(2) ? close.Position() : chest->Position());
    }
    const auto actors = SurvivorManager::Instance().AllSurvivors();
    if (actors.empty() || !OneIn(5)) return;
    SurvivorController& actor = *_dice.Pick(actors);
    if (!actor.Survivor().CheckIsFight()) return;
    // A survivor who gets no move, by the roll or for want of FightMove, can still be given a
    // tactic. An idle chest takes precedence over a boss, and with neither there is no order.
    if (OneIn(3) && actor.FightMove()) {
      actor.Move()->MoveTo(FightManager::RandomPosInScreen(), GlobalSeconds(kMoveOrderTime));
    } else if (Fight().HasIdleChest()) {
      actor.Survivor().AddZhanShu(OneIn(2) ? kOpenChestTactic : kGuardChestTactic, true);
    } else if (Fight().HasBoss()) {
      actor.Survivor().AddZhanShu(kBossFocusTactic, true);
    }
  }

  static std::string Describe(std::string_view name, const HealtherController& unit) {
    return fmt::format("{} at ({:.1f}, {:.1f}) with {} health, stopped by {}\n", name, unit.Position().x,
                       unit.Position().y, unit.GetHealther()->Health(), unit.StopMoveKeys());
  }

  std::string DescribeField() const override {
    std::string text = fmt::format("{} chests\n", Fight().ClickableTransforms().size());
    for (const ZombiePtr& zombie : Fight().Zombies()) {
      text += Describe("Kind " + zombie->DataId(), *zombie->Controller());
    }
    for (const auto& actor : SurvivorManager::Instance().AllSurvivors()) text += Describe("Survivor", *actor);
    return text;
  }
};

TEST_P(NightSoakTest, EveryNightEndsExactlyOnce) {
  const int nights = SoakSize(2, 500 / kShards);
  // The header has no increment because the inner loop counts the nights. A loss therefore uses up
  // one night and the next camp gets a new seed.
  for (int night = 0; night < nights;) {
    // Shard 2 starts with seed 2. After three wins night is 3 and the seed 17; after a loss on the
    // first night it is 7. The remainder by kShards is the shard, so no two shards share a seed.
    const int seed = night * kShards + GetParam();
    SCOPED_TRACE(fmt::format("seed {}", seed));
    FoundCamp(seed);
    for (int inARow = 0; inARow < kNightsInARow && night < nights; ++inARow) {
      PlanNight(static_cast<ZombieEventTypeEnum>((night++ + GetParam()) % kNightTypes));
      const bool won = FightNight();
      ++_tally[won ? "nights won" : "nights lost"];
      // Meddle may have left a speed request behind, which would carry over into the morning or
      // the next camp.
      ResetTimeScale();
      if (!won) break;
      BeginMorning();
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
  for (const auto& [what, count] : _tally) RecordProperty(what, count);
}

INSTANTIATE_TEST_SUITE_P(Shards, NightSoakTest, testing::Range(0, kShards));

// Most of what this could show, only the sanitizers see.
TEST_F(NightSoakTest, LeavingAtAnyMomentOfAFightLeavesNothingBehind) {
  for (int seed = 0; seed < SoakSize(4, 40); ++seed) {
    SCOPED_TRACE(fmt::format("seed {}", seed));
    FoundCamp(seed);
    PlanNight(ZombieEventTypeEnum::DOUBLE);
    BeginNight();
    StartFight();
    for (int turns = _dice.Range(10, 80); turns > 0; --turns) {
      Meddle();
      Wait(0.4f);
    }
    // Odd seeds leave after a defeat, even ones while the fight is still undecided.
    if (seed % 2 == 1) Game().FailGame(FailEnum::Camp);
    ResetTimeScale();
    LoadEnterScene();
    WaitForScene("Enter");
    Wait(3);
    EXPECT_EQ(FightManager::Instance(), nullptr);
    EXPECT_FALSE(Game().IsInFight);
    // An ASSERT, since the reload below has nothing to work on without game data.
    ASSERT_TRUE(GameManager::HasGameData());

    // The same run must be able to start a fresh fight that brings zombies.
    ReloadRun();
    EnterCamp();
    BeginNight();
    StartFight();
    Wait(2);
    EXPECT_TRUE(Fight().hasZombie());
  }
}

}  // namespace
}  // namespace velkaro
