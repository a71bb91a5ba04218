/*
 * Checks the rules by which a fight is won, lost, taken up again and cleared, and when and where
 * zombies leave chests. Tests mostly begin an empty night, spawn the zombies they need and slay
 * them, so that each death comes at a known moment. SetGenZombieFinish stands for the end of
 * spawning: from then on the night can be won, once no zombie and no chest is left to wait for.
 * Several tests set the chest cap or chance first, since a chest would otherwise put off the win.
 */
#include "camp/builds/build_handler.h"
#include "camp/builds/build_handler_factory.h"
#include "camp/rewards/reward_manager.h"
#include "combat/visuals/healther_bar.h"
#include "engine/app/screen.h"
#include "engine/render/camera.h"
#include "night/chests/chest.h"
#include "night/chests/zhan_shu_manager.h"
#include "rules/healther_skill_handler.h"
#include "ui/framework/canvas_ui.h"
#include "zombie_fixture.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FightManagerTest : public ZombieTest {
 protected:
  static size_t Chests() { return Fight().ClickableTransforms().size(); }
  // Slays a boss, because its drop does not depend on chance or on the gap between drops. The cap
  // still holds, so there must be room under it; otherwise the last chest in the list would be an
  // older one, or there would be none.
  Ref<Chest> DropChestAt(Vec2 spot) {
    Slay(Spawn("2", spot, true));
    return Fight().AllChests().back();
  }
};

TEST_F(FightManagerTest, TheNightIsWonOnceWhenSpawningIsOverAndNobodyIsLeft) {
  // Without this the last zombie would leave a chest, and the win would wait for it instead of
  // coming with the boss's death.
  SetGlobal(kChestsPerNightMax, "0");
  BeginEmptyNight();
  const EventCount wins(Game().OnGameEndHandler);
  const Ref<Object> puddle = FightData::Instance().FinishDestoryParent().AddChild();
  Slay(Spawn("2"));
  const ZombiePtr boss = Spawn("2", kFarField, true);
  Fight().SetGenZombieFinish();
  EXPECT_EQ(wins(), 0);

  Slay(boss);
  EXPECT_EQ(wins(), 1);
  EXPECT_EQ(Chests(), 0u);
  // Another death and a direct check after the win must not raise the event a second time.
  Slay(Spawn("2"));
  Fight().CheckEndGame();
  Frames();
  EXPECT_EQ(wins(), 1);
  EXPECT_FALSE(puddle);
}

TEST_F(FightManagerTest, TheLastZombieOfANightWithoutChestsDropsOneAndTheNightWaitsForIt) {
  // A negative chance rules out ordinary drops, so the single chest seen here is the one owed to
  // the last zombie.
  SetGlobal(kChestDropChance, "-1");
  BeginEmptyNight();
  const ZombieList zombies{Spawn("2"), Spawn("2")};
  Fight().SetGenZombieFinish();
  const EventCount dropped(Game().OnChestDrop);
  const EventCount finished(Game().OnChestFinish);
  Slay(zombies[0]);
  EXPECT_EQ(dropped(), 0);
  Slay(zombies[1]);
  EXPECT_EQ(dropped(), 1);
  EXPECT_TRUE(Game().IsInFight);
  Wait(0.5f);
  EXPECT_THAT(Tree(), testing::HasSubstr("open by themselves"));

  WaitUntil([] { return !Game().IsInFight; }, 2);
  EXPECT_EQ(finished(), 1);
}

TEST_F(FightManagerTest, ChanceDropsKeepTheirGapABossIgnoresItAndNobodyPassesTheCap) {
  SetGlobal(kChestDropChance, "1");
  SetGlobal(kChestDropGap, "2000");
  SetGlobal(kChestsPerNightMax, "3");
  BeginEmptyNight();
  struct Step {
    float wait;
    bool isBoss;
    size_t chests;
  };
  // The gap is 2 s. The second zombie dies 1.5 s after the first drop and leaves nothing, while
  // the boss right after it does. The fourth dies 3 s after the first drop but only 1.5 s after
  // the boss's, and leaves nothing: a boss ignores the gap but starts it anew. One second later a
  // chest drops again, and the last boss meets the cap of 3.
  for (const Step& step :
       {Step{0, false, 1}, {1.5f, false, 1}, {0, true, 2}, {1.5f, false, 2}, {1, false, 3}, {3, true, 3}}) {
    Wait(step.wait);
    Slay(Spawn("2", kFarField, step.isBoss));
    EXPECT_EQ(Chests(), step.chests);
  }
}

TEST_F(FightManagerTest, ChestsLieClearOfTheScreensEdgesAndOfEachOther) {
  BeginEmptyNight();
  const Rect view = Camera::View();
  // A zombie slain in the very corner leaves its chest 2 units in from the side, 1.5 down from the
  // top and, in the next check, 2.5 up from the bottom.
  EXPECT_LT(Distance(DropChestAt(view.max)->Position(), view.max - Vec2(2, 1.5f)), 0.01f);
  EXPECT_LT(Distance(DropChestAt(view.min)->Position(), view.min + Vec2(2, 2.5f)), 0.01f);

  const Vec2 spot{5, 0};
  const Ref<Chest> first = DropChestAt(spot);
  const Ref<Chest> second = DropChestAt(spot);
  EXPECT_LT(Distance(first->Position(), spot), 0.01f);
  // The second chest has to move aside because the first lies on the spot, but it stays within 2
  // units of where its zombie fell.
  EXPECT_GT(Distance(second->Position(), spot), 0.75f);
  EXPECT_LT(Distance(second->Position(), spot), 2);

  const ZombiePtr asker = Spawn("2", spot);
  EXPECT_EQ(Fight().RandomNearestIdleChest(*asker), first);
  // The second argument lists chests to leave out. With every chest listed the answer is null,
  // though idle chests exist.
  EXPECT_EQ(Fight().RandomNearestIdleChest(*asker, std::array{first}), second);
  EXPECT_THAT(Fight().RandomNearestIdleChest(*asker, Fight().AllChests()).Get(), testing::IsNull());
  EXPECT_TRUE(Fight().HasIdleChest());
  EXPECT_THAT(velkaro::Canvas().GamepadNavigateProviders(), testing::Contains(&Fight()));
}

TEST(ChestGridTest, TakesTheNearestFreeCellAndElseTheCentre) {
  const ChestGrid grid({{4, 0}, {5.5f, 1}}, Vec2(1.2f));
  const Rect left = Rect::Around({4, 0.5f}, Vec2(1));
  const Rect right = Rect::Around({6, 0.5f}, Vec2(1));
  // Seen from (9, 9) the nearest cell centre is (5.5, 0.5). With that one taken the answer is
  // (4.5, 0.5), and with both taken it is the origin, so a chest gets a place even on a full
  // field.
  EXPECT_LT(Distance(grid.NearestFreeCell({9, 9}, {}), {5.5f, 0.5f}), 0.001f);
  EXPECT_LT(Distance(grid.NearestFreeCell({9, 9}, std::array{right}), {4.5f, 0.5f}), 0.001f);
  EXPECT_EQ(grid.NearestFreeCell({9, 9}, std::array{left, right}), Vec2(0));
}

TEST_F(FightManagerTest, TheBossTacticLastsUntilTheLastBossIsDead) {
  BeginNight();
  Camp().ZombieEvent().type = ZombieEventTypeEnum::BOSS;
  Camp().ZombieEvent().zombieBoss = {{"1", 0}, {"2", 0}};
  Game().StartGame();
  const SurvivorPtr survivor = Camp().Survivors().front();
  survivor->AddZhanShu(kBossFocusTactic, true);
  const ZombieList bosses = Fight().Boss();
  ASSERT_EQ(bosses.size(), 2u);

  Slay(bosses[0]);
  EXPECT_THAT(Fight().Boss(), ElementsAre(bosses[1]));
  // One boss is still alive, so the tactic has to stay; it goes only with the second death.
  EXPECT_THAT(survivor->ZhanShuIds(), ElementsAre(kBossFocusTactic));
  Slay(bosses[1]);
  EXPECT_FALSE(Fight().HasBoss());
  EXPECT_THAT(survivor->ZhanShuIds(), IsEmpty());
  EXPECT_EQ(Camp().killBossCounter, 2);
}

TEST_F(FightManagerTest, ALostNightGoesOnFromWhereItStoppedWithEverybodyAtTheRetryShare) {
  SetGlobal(kRetryHealthShare, "0.5");
  SetGlobal(kNightLength, "6");
  const SurvivorPtr fallen = Recruit(kSoldierRole, 10);
  const SurvivorPtr hurt = Recruit(kPoliceRole, 10);
  const SurvivorPtr sound = Recruit(kDoctorRole, 10);
  Erect(kFarm);
  Game().NotifyBuildChange();
  BeginNight();
  Game().StartGame();
  fallen->Controller()->Kill();
  // Waits until the figure is gone, so that fighting on has to give this survivor a new one and
  // not just refill its health.
  WaitUntil([&] { return !fallen->Controller(); });
  hurt->Controller()->SetHealth(1);
  const int soundHealth = sound->Health();

  House()->Controller()->Kill();
  WaitUntil([] { return Fight().DeadNum() == 1; }, 3);
  EXPECT_EQ(Fight().GetFailEnum(), FailEnum::Camp);
  const EventCount seconds(Game().OnGenZombieTimeCountDown);
  const EventCount revived(Game().OnSurvivorFuHuo);
  Wait(3);
  // The clock stands still between the loss and the retry: not one second is counted in the 3 s
  // waited.
  EXPECT_EQ(seconds(), 0);

  Game().AgainGame();
  const auto half = [](const HealtherPtr& unit) { return RoundToInt(unit->FinalInitHealth() / 2.0); };
  // The main house and the farm, of which only the house was felled; both have to come back at
  // half health.
  ASSERT_EQ(Builds::Instance().Fighters().size(), 2u);
  for (const HealtherPtr& building : Builds::Instance().Fighters()) {
    EXPECT_EQ(building->Health(), half(building));
    EXPECT_TRUE(building->CheckIsFight() && building->Controller()->Self().IsActive());
  }
  EXPECT_EQ(fallen->Health(), half(fallen));
  EXPECT_TRUE(fallen->HasTransform() && fallen->CheckIsFight());
  EXPECT_NEAR(fallen->Controller()->GetHealtherBar()->Fill(), 0.5f, 0.02f);
  EXPECT_EQ(revived(), 1);
  EXPECT_EQ(hurt->Health(), half(hurt));
  // The share is a floor for the hurt and the fallen. Whoever has more than that keeps it, and is
  // neither healed nor cut down.
  EXPECT_EQ(sound->Health(), soundHealth);

  WaitUntil([] { return !Game().IsInFight; }, 120, "the win");
  // Fewer ticks than the night's 6 s show that the clock went on from where it stopped and did not
  // begin again.
  EXPECT_LT(seconds(), 6);
  int kills = 0;
  for (const auto& [id, stat] : Game().Tonight().SurvivorIdToStat) kills += stat.KillCount;
  // Three separate counts have to agree over both tries, so no zombie is lost or counted twice by
  // the retry.
  EXPECT_EQ(kills, Game().Tonight().ZombieIdToStat["1"].total);
  EXPECT_EQ(kills, Camp().killZombieCounter);
}

TEST_F(FightManagerTest, ZombiesThatFoundTheHouseFallenAttackItAgainWhenThePlayerFightsOn) {
  BeginEmptyNight();
  HealtherController& zombie = *Spawn("2", {2, 0})->Controller();
  // Its attack comes ready just after another's has felled the house.
  zombie.SetStopAttack("test", true);
  // Long enough for the zombie to reach the house and stand there with its attack held back.
  Wait(2);
  House()->Controller()->Kill();
  zombie.SetStopAttack("test", false);
  WaitUntil([] { return Fight().DeadNum() == 1; }, 3);

  Game().AgainGame();
  // Worked out from the share and the initial health, not read from the house, which the zombie
  // may already be striking again.
  const int restored = RoundToInt(Global(kRetryHealthShare) * static_cast<float>(House()->InitHealth()));
  Wait(2);
  EXPECT_LT(House()->Health(), restored);
}

TEST_F(FightManagerTest, ASurvivorStillFallingWhenTheNightIsLostStandsUpAndStaysUp) {
  BeginNight();
  StartFightWithoutZombies();
  const SurvivorPtr survivor = Camp().Survivors().front();
  survivor->Controller()->Kill();
  // No frame passes between the blow and the loss, so the survivor is still falling when the night
  // stops.
  Game().FailGame(FailEnum::Camp);
  Frames();
  Game().AgainGame();
  // Outlasts the fall that was under way, which would otherwise take the revived survivor from the
  // field after all.
  Wait(5);
  EXPECT_TRUE(survivor->HasTransform() && survivor->CheckIsFight());
  EXPECT_FALSE(survivor->IsPrepareDead());
  EXPECT_EQ(SurvivorManager::Instance().AllSurvivors().size(), 1u);
}

TEST_F(FightManagerTest, ANightThatRunsOutAsItIsLostIsWonOnlyByFightingOn) {
  BeginEmptyNight();
  Game().FailGame(FailEnum::Camp);
  // Spawning ends while the night is lost. That must not win it at once, but fighting on finds
  // nothing left to fight and wins immediately.
  Fight().SetGenZombieFinish();
  EXPECT_TRUE(Game().IsInFight);
  Game().AgainGame();
  EXPECT_FALSE(Game().IsInFight);
}

TEST_F(FightManagerTest, AShotThatFellsTheHouseAfterTheWinLosesNothing) {
  SetGlobal(kChestsPerNightMax, "0");
  BeginEmptyNight();
  House()->SetHealth(1);
  const ZombiePtr hothead = Spawn("4", {2.5f, 0});
  // Time for the zombie to shoot but not for the shot to arrive: the win comes while it is in the
  // air, and the house, left with 1 health, falls to it afterwards.
  Wait(0.1f);
  Fight().SetGenZombieFinish();
  Slay(hothead);
  ASSERT_FALSE(Game().IsInFight || House()->IsDead());
  WaitUntil([] { return House()->IsDead(); }, 2, "the shot");
  EXPECT_EQ(Fight().DeadNum(), 0);
}

TEST_F(FightManagerTest, AZombieWhoseSkillFailsAsItDiesStillLeavesTheField) {
  struct Broken : HealtherSkillHandler {
    void OnPrepareDead(HealtherController&) override { throw Error("Broken"); }
    void OnDead(HealtherController&) override { throw Error("Broken"); }
  };
  BeginEmptyNight();
  const ZombiePtr zombie = Spawn("2");
  zombie->SkillHandlers = {std::make_shared<Broken>()};
  zombie->SetIsSkillInvalid(false);
  Slay(zombie);
  // One error from each of the two handlers: the second still ran after the first had thrown, and
  // neither kept the zombie on the field.
  EXPECT_EQ(TakeErrors().size(), 2u);
  EXPECT_FALSE(Fight().hasZombie());
}

TEST_F(FightManagerTest, ABuildingThatFailsAsTheFightStartsDoesNotStopTheClock) {
  struct Broken : BuildHandler {
    void OnFightStart(BuildInst&) override { throw Error("Broken"); }
  };
  BeginNight();
  BuildHandlerFactory::Register<Broken>(kMainHouse);
  StartFight();
  EXPECT_EQ(TakeErrors().size(), 1u);
  // Zombies appear only if the start of the fight went on past the building that threw.
  EXPECT_TRUE(Fight().hasZombie());
}

TEST_F(FightManagerTest, ZombiesStillComeFromOutOfSightWhenTheWindowIsWidened) {
  BeginEmptyNight();
  Screen().SetActualSize({2560, 1080});
  // Read after the resize, so the zombie starts 0.8 beyond the new edge and must not be pulled
  // into the wider view.
  const float edge = Camera::View().max.x;
  const ZombiePtr zombie = Spawn("2", {edge + 0.8f, 0});
  Wait(0.1f);
  EXPECT_GT(zombie->Controller()->Position().x, edge);
}

TEST_F(FightManagerTest, ClearingTheBattleTakesTheManagerAndItsZombiesAway) {
  BeginEmptyNight();
  const ZombiePtr zombie = Spawn("2");
  FightData::Instance().ClearFightData();
  Frames();
  EXPECT_EQ(FightManager::Instance(), nullptr);
  EXPECT_EQ(zombie->Controller(), nullptr);
  EXPECT_FALSE(Game().IsInFight);
  // The canvas keeps a pointer to the manager, so it has to be taken off the list when the manager
  // goes, or it would dangle.
  EXPECT_THAT(velkaro::Canvas().GamepadNavigateProviders(), IsEmpty());
}

}  // namespace
}  // namespace velkaro
