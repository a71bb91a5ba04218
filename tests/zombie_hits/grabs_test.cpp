/*
 * Puts grabbing zombies beside the pinned survivor, or octopuses beside a building, and checks who
 * is held, what the hold costs and what it leaves behind. Ordinary attacks stay off unless a test
 * allows them, so health lost here is otherwise the work of a hold. Skill parameters are written
 * to the zombie table before the zombie that needs them is put down. Time passes only in stepped
 * frames, so most tests wait for the hold to show, end it and then look again.
 */
#include "app/scenes.h"
#include "engine/render/sprite.h"
#include "hits_fixture.h"
#include "support/sounds.h"

namespace velkaro {
namespace {

class ZombieGrabTest : public ZombieHitsTest {
 protected:
  // "test" is the one key left on a victim whom nothing holds, so the exact match also catches a
  // hold that forgot to take its own key away.
  static void ExpectFree() {
    EXPECT_THAT(Figure().StopMoveKeys(), testing::ElementsAre("test"));
    EXPECT_THAT(Person()->FightStatus(), testing::IsEmpty());
    EXPECT_TRUE(Person()->IsFight());
    EXPECT_EQ(Figure().Self().Scale(), Vec2(1));
    EXPECT_FALSE(Figure().HasEffectObject("canrao") || Figure().HasEffectObject("zs29"));
  }
  void WaitUntilSeized() {
    // "test" already takes one place, so a second key means that a zombie has taken hold.
    WaitUntil([] { return Figure().StopMoveKeys().size() > 1; }, 2, "the hold");
  }
};

TEST_F(ZombieGrabTest, EveryHoldEndsWithItsTimeOrItsZombie) {
  const std::function<void(const ZombiePtr&)> endings[] = {
      [&](const ZombiePtr& zombie) { WaitUntil([&] { return !zombie->Controller()->IsStopMove(); }, 6); },
      [](const ZombiePtr& zombie) { zombie->Controller()->Kill(); },
      [](const ZombiePtr& zombie) { Fight().RemoveZombie(*zombie); }};
  for (const std::string_view kind : {"6", "9", "29"}) {
    for (const auto& end : endings) {
      // `end` refers into the array itself, so the difference of the addresses is the number of
      // the ending, 0 to 2.
      SCOPED_TRACE(fmt::format("kind {}, ending {}", kind, &end - endings));
      const ZombiePtr zombie = Put(kind, kBeside);
      WaitUntilSeized();
      EXPECT_TRUE(zombie->Controller()->IsStopMove());
      end(zombie);
      Frames(2);
      ExpectFree();
      Fight().RemoveZombie(*zombie);
    }
  }
}

TEST_F(ZombieGrabTest, AZombieThatWaitedBesideTheVictimStrikesOnceTheyAreLetGo) {
  // With 1 the puzzle is won and costs no health, so under kind 29 too the loss below can only be
  // the bystander's blow.
  SetParam("29", 0, "1");
  for (const std::string_view kind : {"9", "29"}) {
    SCOPED_TRACE(kind);
    const ZombiePtr holder = Put(kind, kBeside);
    WaitUntilSeized();
    const ZombiePtr bystander = Put("1", kField - Vec2(0.5f, 0), true);
    Wait(0.3f);
    holder->Controller()->Kill();
    // Read after the holder's death and anew for each kind, because Lost() adds up over the whole
    // test.
    const int lost = Lost();
    WaitUntil([&] { return Lost() > lost; }, 1.5f, "the bystander's blow");
    Fight().RemoveZombie(*bystander);
  }
}

TEST_F(ZombieGrabTest, TonguesReachTheVictimWhoIsFreeOnlyWhenTheLastLetsGo) {
  const ZombiePtr left = Put("6", kField - Vec2(2, 0)), boss = Put("6", kField + Vec2(2, 1), false, true);
  Wait(0.8f);
  for (const ZombiePtr& zombie : {left, boss}) {
    const Object& tongue = *zombie->Controller()->GetEffectObject("shetou");
    EXPECT_FLOAT_EQ(tongue.LocalPosition().x, zombie == left ? 0.15f : -0.15f);
    // The far end of the tongue, one sprite width along its own negative x, must lie on the victim
    // at any angle: the boss stands one unit higher than they do.
    EXPECT_LT(Distance(tongue.ToWorld() * Vec2(-tongue.Get<Sprite>().Width(), 0), Figure().Position()),
              0.05f);
    EXPECT_TRUE(zombie->Controller()->SkeletonAnimation()->IsPlaying("skill sustained"));
  }
  const ZombiePtr glutton = Put("9", kBeside);
  left->Controller()->Kill();
  Wait(0.5f);
  EXPECT_TRUE(Figure().HasEffectObject("canrao"));
  // A swallowed victim is out of the fight, so this shows that the glutton still waits while the
  // boss's tongue holds on.
  EXPECT_TRUE(Person()->IsFight());
  boss->Controller()->Kill();
  WaitForStatus(Status::TunShi);
}

TEST_F(ZombieGrabTest, ATongueWhoseTargetDiesOnTheWayIsDrawnIn) {
  HealtherController& zombie = *Put("6", kBeside)->Controller();
  WaitUntil([&] { return zombie.HasEffectObject("shetou"); }, 1);
  Figure().Kill();
  Wait(0.35f);
  EXPECT_FALSE(zombie.IsStopMove());
  EXPECT_FALSE(zombie.HasEffectObject("shetou"));
}

TEST_F(ZombieGrabTest, OnlyOneGluttonSwallowsAndDigestsUntilItDies) {
  const ZombiePtr first = Put("9", kBeside), second = Put("9", kField - Vec2(0.5f, 0));
  WaitForStatus(Status::TunShi);
  Wait(2);
  EXPECT_FALSE(second->Controller()->IsStopMove());
  EXPECT_EQ(Figure().Self().Scale(), Vec2(0));
  EXPECT_FALSE(Person()->IsFight());
  EXPECT_EQ(Lost(), 20);
  first->Controller()->Kill();
  Wait(1.5f);
  // The second glutton still lives beside the victim, so this also checks that it has not
  // swallowed them in its turn.
  ExpectFree();
  EXPECT_EQ(Lost(), 20);
}

TEST_F(ZombieGrabTest, AGluttonOutlivesTheVictimThatItDigests) {
  SetParam("9", 1, "4");
  Person()->SetHealth(5);
  const ZombiePtr glutton = Put("9", kBeside);
  WaitUntil([] { return Person()->IsDead(); }, 2);
  WaitUntil([&] { return !glutton->Controller()->IsStopMove(); }, 4);
  EXPECT_FALSE(Person()->HasFightStatus(Status::TunShi));
}

TEST_F(ZombieGrabTest, OnlyTheFirstOctopusCrushesAndTheTentaclesGoWithTheLast) {
  SetParam("21", 1, "0.25");
  House()->SetInitHealth(1000);
  House()->SetHealth(1000);
  const ZombiePtr first = Put("21", {1.5f, 0}), second = Put("21", {-1.5f, 0});
  Wait(2.3f);
  // Two crushes of a quarter of 1000 leave 500. Had both octopuses crushed, nothing would be left.
  EXPECT_EQ(House()->Health(), 500);
  EXPECT_TRUE(first->Controller()->SkeletonAnimation()->IsPlaying("释放技能待机"));
  first->Controller()->Kill();
  Wait(1.2f);
  // The second octopus has now had 1.2 s alone with the building and must not have taken over the
  // crushing.
  EXPECT_EQ(House()->Health(), 500);
  EXPECT_TRUE(House()->Controller()->HasEffectObject("zhangyu"));
  second->Controller()->Kill();
  Frames(2);
  EXPECT_FALSE(House()->Controller()->HasEffectObject("zhangyu"));
  EXPECT_FALSE(House()->HasFightStatus(Status::DingShen));
}

TEST_F(ZombieGrabTest, ASpentOctopusGoesOnOnceNobodyIsLeftToKillIt) {
  const ZombiePtr first = Put("21", {1.5f, 0}), second = Put("21", {-1.5f, 0});
  Wait(0.2f);
  first->Controller()->Kill();
  // The loop runs over a copy, so it holds even if a kill changes the camp's own list.
  for (const SurvivorPtr& survivor : std::vector(Camp().Survivors())) survivor->Controller()->Kill();
  const auto isHurt = [] { return House()->Health() < House()->InitHealth(); };
  WaitUntil(isHurt, 4, "the second octopus to crush");

  // As if its building had fallen and it had walked on to the next.
  House()->SetIsDead(true);
  Wait(0.1f);
  EXPECT_FALSE(House()->HasFightStatus(Status::DingShen));
  // At full health isHurt is false again, so the next wait can end only with fresh damage.
  House()->Controller()->SetHealth(House()->InitHealth());
  WaitUntil(isHurt, 2, "a new hold");
}

TEST_F(ZombieGrabTest, OnlyAFailedPuzzleHurts) {
  SetParam("29", 3, "1");
  SetParam("29", 4, "70");
  // The win must come first: Lost() counts from the start of the test, so after a failure it would
  // read 70 for the win as well.
  for (const bool wins : {true, false}) {
    SetParam("29", 0, wins ? "1" : "0");
    const ZombiePtr puzzler = Put("29", kBeside);
    WaitUntilSeized();
    EXPECT_FALSE(Person()->IsFight());
    Wait(1.1f);
    EXPECT_TRUE(IsPlaying(AudioId(wins ? "431" : "432")));
    puzzler->Controller()->Kill();
    Frames(2);
    EXPECT_EQ(Lost(), wins ? 0 : 70);
  }
}

TEST_F(ZombieGrabTest, LeavingInMidPuzzleDealsNoHit) {
  SetParam("29", 0, "0");
  Put("29", kBeside);
  WaitUntilSeized();
  // Taken before the scene is replaced, so that the health can still be read once the controller
  // is gone.
  const SurvivorPtr victim = Person();
  LoadGameScene();
  WaitUntil([&] { return !victim->Controller(); }, 10);
  EXPECT_EQ(victim->Health(), 1050);
}

}  // namespace
}  // namespace velkaro
