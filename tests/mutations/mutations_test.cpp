/*
 * Checks what each mutation does to a survivor and to the zombies around, mostly to the exact
 * point. EnterFightAs gives out the mutations in the camp, enters the fight and pins everyone to a
 * known spot; the tests then deal blows straight through OnDamage, so that the amounts do not hang
 * on aim or weapon timing. Where a level's share matters, it is noted beside the call or written
 * into the table before the fight begins. Tombstones and flying effects are looked for among the
 * children of FightData.
 */
#include <gmock/gmock.h>

#include "config/tables.h"
#include "engine/core/numbers.h"
#include "engine/ui/label.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_fixture.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"
#include "skills/mutations/sheng_hua4_mu_bei_component.h"
#include "skills/mutations/sheng_hua6_anim_component.h"

namespace velkaro {
namespace {

class MutationTest : public SurvivorTest {
 protected:
  // How long a new tombstone falls before its clock shows and starts to count.
  static constexpr float kTombstoneFall = 0.9f;

  // One survivor for each level given, standing still with a machete, and a plain one to keep the night
  // going.
  void EnterFightAs(MutationId mutation, const std::vector<int>& levels) {
    while (Camp().Survivors().size() <= levels.size()) Recruit(kSoldierRole);
    for (size_t i = 0; i < levels.size(); ++i) {
      Arm(mutation == MutationId::kJuggernaut ? kPistol : kMachete, {}, i);
      // Set on the camp's survivor before the fight is entered, since the night takes its
      // survivors from there.
      Person(i)->SetShengHua({static_cast<int>(mutation), levels[i]});
    }
    EnterFight();
    for (size_t i = 0; i < Camp().Survivors().size(); ++i) {
      // A column going down from kField, one unit apart, so the targets that tests put to the side
      // or above stand clear of it.
      Pin(i, kField - Vec2(0, static_cast<float>(i)), false);
    }
  }

  static void Hit(const HealtherPtr& from, const HealtherPtr& to, float damage) {
    to->Controller()->OnDamage(DamageContext(from, to, damage));
  }
  template <class T>
  static std::vector<Ref<T>> OnField() {
    return FightData::Instance().Self().AllInChildren<T>();
  }
  static auto Tombstones() { return OnField<ShengHua4MuBeiComponent>(); }
};

TEST_F(MutationTest, AVampireDrinksAShareOfWhatZombiesLoseAndAtLeastOne) {
  // Must be written before the fight. With a share of one half, the cases below land on the halves
  // that show the rounding.
  TablesUtil::SetCell("TbShengHua", "1", "Level5", "0.5");
  EnterFightAs(MutationId::kVampire, {5});
  const ZombiePtr zombie = PutTarget(kField + Vec2(2, 0));
  // Halves go to the even neighbour.
  for (const auto& [damage, healed] :
       {std::pair{50.0f, 25}, {13.0f, 6}, {5.0f, 2}, {3.0f, 2}, {1.0f, 1}, {0.0f, 1}}) {
    // Back to 1 each time, so that there is room to heal. A blow of 13 gives 6.5, healed as 6; 3
    // gives 1.5, healed as 2; 1 gives 0.5, which rounds to 0 and is raised to 1.
    Person()->SetHealth(1);
    Hit(Person(), zombie, damage);
    EXPECT_EQ(Person()->Health(), 1 + healed) << damage;
  }
  Person()->SetHealth(1);
  // The victim is a fellow survivor, so nothing is drunk.
  Hit(Person(), Person(1), 10);
  EXPECT_EQ(Person()->Health(), 1);
}

TEST_F(MutationTest, TheFirstPoisonTicksAtOnceAndThenEachSecond) {
  EnterFightAs(MutationId::kPlaguebearer, {1, 10});  // 3 % and 7.5 %
  const ZombiePtr zombie = PutTarget(kField + Vec2(2, 0));
  // A blow of 0 leaves no wound but still poisons, so all the wounds counted here are the
  // poison's.
  Hit(Person(0), zombie, 0);
  Hit(Person(1), zombie, 0);
  Frames(2);
  // One tick of the first poison, 3 % of the health. The stronger second one neither replaces it
  // nor adds to it.
  EXPECT_EQ(Wounds(zombie), 30'000);
  Hit(Person(0), zombie, 0);
  Wait(1.5f);
  // Only the tick of the next second has been added. If the third blow had started the poison
  // anew, its tick at once would have made this 90,000.
  EXPECT_EQ(Wounds(zombie), 60'000);
  const Color tint = zombie->Controller()->SkeletonAnimation()->GetColor();
  EXPECT_GT(tint.g, tint.r + 0.2f);
}

TEST_F(MutationTest, PoisonKillsAndDoesNotPassToTheNextZombieInThatBody) {
  EnterFightAs(MutationId::kPlaguebearer, {1});
  const ZombiePtr poisoned = PutTarget(kField + Vec2(2, 0));
  const ZombiePtr slain = PutTarget(kField + Vec2(2, 1));
  // Leaves a single point of health for the poison's first tick to take. The other zombie dies of
  // the blow itself, with the poison fresh on it.
  Hit(Person(), poisoned, kEndlessHealth - 1);
  Hit(Person(), slain, kEndlessHealth);
  Frames(2);
  EXPECT_TRUE(poisoned->IsDead());
  // The bodies are used again only once the dead have left the field.
  WaitUntil([] { return !Fight().hasZombie(); }, 5);

  const ZombiePtr next[] = {PutTarget(kField + Vec2(2, 0)), PutTarget(kField + Vec2(2, 1))};
  // Longer than the second between two ticks, so poison left in a body would show as a wound.
  Wait(1.3f);
  for (const ZombiePtr& zombie : next) {
    EXPECT_EQ(Wounds(zombie), 0);
    EXPECT_EQ(zombie->Controller()->SkeletonAnimation()->GetColor(), kWhite);
  }
}

TEST_F(MutationTest, AJuggernautBlocksAndBreaksArmourEvenWithAGun) {
  EnterFightAs(MutationId::kJuggernaut, {1});
  const ZombiePtr zombie = PutTarget(kField + Vec2(2, 0));
  int blocked = 0;
  for (int blow = 0; blow < 200; ++blow) {
    Person()->SetHealth(Person()->FinalInitHealth());
    Figure().OnDamage(zombie, 10);
    blocked += Person()->Health() == Person()->FinalInitHealth();
  }
  // 102 of 200 is a chance of 51 %. The spread of such a count is about 7, so a margin of 30
  // leaves room for more than four times that.
  EXPECT_NEAR(blocked, 102, 30);
  zombie->Controller()->OnDamage(Person(), 10);
  EXPECT_TRUE(zombie->Controller()->Child("PoFang").IsActiveSelf());
}

// Against an unarmed survivor of the same make: what the mutation adds comes through the camp's save into
// the night, at the share that its level gives.
TEST_F(MutationTest, AJuggernautFightsWithItsLevelsShareMoreOfItsOwnStrength) {
  for (const auto& [level, share] : {std::pair{1, 1.8f}, {9, 3.4f}}) {
    StartNewRun();
    while (Camp().Survivors().size() < 2) Recruit(kSoldierRole);
    for (size_t i = 0; i < 2; ++i) {
      // Both get the same plain figures and no weapon, so any difference between them is the
      // mutation's.
      Person(i)->SetAttack(100);
      Person(i)->SetDefense(20);
      Person(i)->SetInitHealth(500);
      Person(i)->SetWeapon(nullptr);
    }
    Person()->SetShengHua({static_cast<int>(MutationId::kJuggernaut), level});
    EnterFight();
    const SurvivorPtr mutant = Person(0), plain = Person(1);
    EXPECT_EQ(mutant->ShengHua().level, level);
    // At level 1 the share of 1.8 adds 900 health, 36 defence and 180 attack; at level 9 the share
    // of 3.4 adds 1700, 68 and 340.
    EXPECT_EQ(mutant->FinalInitHealth() - plain->FinalInitHealth(), FloorToInt(share * 500)) << level;
    EXPECT_EQ(mutant->Health(), mutant->FinalInitHealth());
    EXPECT_EQ(mutant->FinalDefense() - plain->FinalDefense(), FloorToInt(share * 20)) << level;
    EXPECT_FLOAT_EQ(mutant->FinalAttack() - plain->FinalAttack(),
                    static_cast<float>(FloorToInt(share * 100)));

    const ZombiePtr zombie = PutTarget(kField + Vec2(2, 0));
    Hit(mutant, zombie, mutant->FinalAttack());
    Frames();
    // The final attack already holds the share, so the blow must do just what that attack does
    // against a defence of 0, with nothing added a second time.
    EXPECT_EQ(Wounds(zombie), SaturateToInt(GameUtils::CalDamage(mutant->FinalAttack(), 0))) << level;
  }
}

TEST_F(MutationTest, RevenantsRiseFromTheirOwnTombstonesAgainAndAgain) {
  EnterFightAs(MutationId::kRevenant, {10, 1});  // 4 s and 22 s
  Figure(0).Kill();
  Figure(1).Kill();
  // The survivors die in order, so the front tombstone is the one with the 4 seconds.
  const Ref<Label> clock = Tombstones().front()->Get<Label>("Time");
  EXPECT_FALSE(clock->Self().IsActive());
  Wait(kTombstoneFall + 0.5f);
  // The clock rounds up: half a second after the fall 3.5 are left and it shows 4, and three
  // seconds later 0.5 are left and it shows 1.
  EXPECT_EQ(clock->Text(), "4");
  Wait(3);
  EXPECT_EQ(clock->Text(), "1");
  EXPECT_TRUE(Person()->IsDead());

  Wait(0.6f);
  ASSERT_FALSE(Person()->IsDead());
  EXPECT_EQ(Person()->Health(), Person()->FinalInitHealth());
  EXPECT_LT(Distance(Figure().Position(), kField + Vec2(0, 0.5f)), 0.05f);
  // Alive again but not yet in the fight, and the tombstone stays until the rising is over.
  EXPECT_FALSE(Person()->IsFight());
  EXPECT_EQ(Tombstones().size(), 2u);
  WaitUntil([] { return Person()->IsFight() && Tombstones().size() == 1; }, 3);
  EXPECT_FALSE(Figure().IsStopMove());
  EXPECT_TRUE(Person(1)->IsDead());

  Figure().Kill();
  // The second death costs the same: 0.9 for the fall and 4 on the clock make 4.9, with 0.2 to
  // spare.
  WaitUntil([] { return !Person()->IsDead(); }, 5.1f);
}

TEST_F(MutationTest, ARetryTakesTheTombstoneAway) {
  EnterFightAs(MutationId::kRevenant, {10});
  Figure().Kill();
  Game().FailGame(FailEnum::Camp);
  Game().AgainGame();
  Frames();
  // Only a few frames have passed, far fewer than the 4 seconds of the tombstone, so it is the
  // retry that brought the survivor back.
  EXPECT_FALSE(Person()->IsDead());
  EXPECT_TRUE(Tombstones().empty());
}

TEST_F(MutationTest, NobodyRisesOnceTheNightIsWon) {
  EnterFightAs(MutationId::kRevenant, {10, 10});
  // One dies before the night is won and one after: the tombstone that stands must go, and no new
  // one may come.
  Figure(0).Kill();
  Fight().SetGenZombieFinish();
  Figure(1).Kill();
  Frames();
  EXPECT_TRUE(Tombstones().empty());
}

// A shotgun's pellet, a ricochet's bounce or a bayonet's thrust carries a share of an attack: it grows as
// the whole attack does, and stays a share.
TEST_F(MutationTest, ANightFiendsAttackCompoundsAndSoDoesEveryShareOfIt) {
  EnterFightAs(MutationId::kNightFiend, {8});  // a tenth
  const float pellet = 1.0f / static_cast<float>(Global(kShotgunPellets));
  const ZombiePtr struck = PutTarget(kField + Vec2(2, 0)), shot = PutTarget(kField + Vec2(2, 1));
  // The controls are struck by nobody, with the attack worked out here, so they show what the
  // right amount does to the same kind of zombie.
  const ZombiePtr control = PutTarget(kField + Vec2(2, 2)), shotControl = PutTarget(kField + Vec2(2, 3));
  float attack = Person()->FinalAttack();
  // The first round of blows must fall before the first growth, so the walk into the fight has to
  // be shorter than the interval.
  ASSERT_LT(GlobalSeconds(kStrollIntoFightTime) + 0.3f, GlobalSeconds(kNightFiendInterval));
  for (int beat = 0; beat < 4; ++beat) {
    struck->Controller()->OnDamage(Person(), Person()->FinalAttack());
    shot->Controller()->OnDamage(Person(), Person()->FinalAttack() * pellet);
    control->Controller()->OnDamage(nullptr, attack);
    shotControl->Controller()->OnDamage(nullptr, attack * pellet);
    EXPECT_EQ(Wounds(struck), Wounds(control)) << beat;
    EXPECT_EQ(Wounds(shot), Wounds(shotControl)) << beat;
    // Each tenth is taken of the grown attack: after three beats it is 1.331 times the first, not
    // 1.3.
    attack += attack * 0.1f;
    Wait(GlobalSeconds(kNightFiendInterval));
  }
  EXPECT_LT(Wounds(shot), Wounds(struck) / 2);
}

TEST_F(MutationTest, AGhoulKeepsWhatItsKillsHaveAdded) {
  TablesUtil::SetCell("TbShengHua", "6", "Level3", "0.4");
  EnterFightAs(MutationId::kGhoul, {3});
  const int maximum = Person()->FinalInitHealth();
  for (int kill = 0; kill < 3; ++kill) {
    const ZombiePtr zombie = PutTarget(kField + Vec2(3, 0));
    // The first zombie vanishes without its dying animation and the others play it; the kill has
    // to count either way.
    zombie->Controller()->SetIsPlayDeadAnim(kill > 0);
    // A blow that only wounds must add nothing, or the sum below would be more than three times
    // 0.4.
    Hit(Person(), zombie, 1);
    Hit(Person(), zombie, kEndlessHealth);
  }
  EXPECT_FLOAT_EQ(Person()->initHealthSum, 1.2f);
  // The sum of 1.2 is kept as a fraction, and its whole part raises the maximum by 1. The present
  // health is not raised with it.
  EXPECT_EQ(Person()->FinalInitHealth(), maximum + 1);
  EXPECT_EQ(Person()->Health(), maximum);
  EXPECT_EQ(OnField<ShengHua6AnimComponent>().size(), 3u);
  Wait(0.7f);
  EXPECT_TRUE(OnField<ShengHua6AnimComponent>().empty());

  Hit(Person(), PutTarget(kField + Vec2(3, 0)), kEndlessHealth);
  // The ghoul goes while the effect of its last kill is still on the way, and the effect must not
  // be left behind without it.
  Figure().SetIsPlayDeadAnim(false);
  Figure().Kill();
  Frames(5);
  EXPECT_TRUE(OnField<ShengHua6AnimComponent>().empty());
}

TEST_F(MutationTest, ACarapaceHardensOnlyByWounds) {
  EnterFightAs(MutationId::kCarapace, {2});  // 1.15
  const int defense = Person()->FinalDefense();
  Hit(nullptr, Person(), 0);
  DamageContext miss(nullptr, Person(), 5);
  miss.isMiss = true;
  Figure().OnDamage(miss);
  // Neither a blow of 0 nor a miss is a wound, though the miss carries a damage of 5.
  EXPECT_EQ(Person()->defenseSum, 0);

  for (int wound = 0; wound < 3; ++wound) Hit(nullptr, Person(), 1);
  // Three wounds of 1.15 make 3.45, of which the whole part counts.
  EXPECT_EQ(Person()->FinalDefense(), defense + 3);
  // Three wounds in a row share one effect and do not pile up new ones.
  EXPECT_EQ(Figure().Child("Effect").AllInChildren<Skeleton>().size(), 1u);
}

}  // namespace
}  // namespace velkaro
