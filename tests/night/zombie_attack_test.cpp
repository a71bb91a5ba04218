/*
 * Checks what zombies attack, when their blows and shots land, and what is heard and shown
 * meanwhile. The fixture opens a night without survivors and gives the house a huge health, so
 * damage can come only from the zombies that a test spawns. Punchbags take the place of people and
 * note the time of every hit. Spawn switches skills off, so a test that needs skill handlers must
 * switch them on again. Loops that reuse the scene clear the field between cases, or earlier
 * fighters would take part in later ones.
 */
#include "combat/healther_move.h"
#include "combat/visuals/damage_text.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/label.h"
#include "night/weapon_bullet.h"
#include "night/zombies/zombie_kinds.h"
#include "rules/healther_skill_handler.h"
#include "support/sounds.h"
#include "zombie_fixture.h"

namespace velkaro {
namespace {

constexpr Vec2 kBeside{0.6f, 0};
// Tolerance in seconds for things that happen at once or at a known moment but are seen only after
// whole frames.
constexpr float kSlack = 0.06f;

class ZombieAttackTest : public ZombieTest {
 protected:
  ZombieAttackTest() {
    BeginEmptyNight();
    FortifyHouse();
  }

  // The point of the house's body nearest to kFarField, moved 0.4 to the right, so a zombie put
  // here has the house 0.4 away without walking.
  static Vec2 AtTheHouse() { return House()->Controller()->Body()->ClosestPoint(kFarField) + Vec2(0.4f, 0); }
  // Works per case only because FortifyHouse sets health and initial health to the same value
  // again.
  static bool IsHouseHurt() { return House()->Health() < House()->InitHealth(); }
  static int BulletsInFlight() {
    return static_cast<int>(FightData::Instance().Self().AllInChildren<WeaponBullet>().size());
  }
};

// Runs each row of the table twice, as a plain zombie and as a boss, from the walk to the end of
// the fade. Kinds that attack by skill alone still have to reach the house, but must leave it
// unhurt, since Spawn took their skills away.
TEST_F(ZombieAttackTest, EveryKindWalksInAttacksAndDiesAlsoAsABoss) {
  for (const cfg::Zombie& kind : Tables().TbZombie.DataList()) {
    for (const bool isBoss : {false, true}) {
      SCOPED_TRACE(kind.Id + (isBoss ? " as a boss" : ""));
      FortifyHouse();
      const ZombiePtr zombie = Spawn(kind.Id, {6, 1}, isBoss);
      // Taken before the kill, because the zombie loses its controller when it leaves the field,
      // while the object itself stays behind, inactive.
      const Ref<Object> object = zombie->Controller()->Self();
      EXPECT_THAT(object->Get<Skeleton>("Skin").Data().path, testing::HasSubstr("/" + kind.Id + "/"));
      if (zombie->AttackType() == ZombieAttackKind::kSkillOnly) {
        Wait(15);
        EXPECT_LT(Distance(object->Position(), AtTheHouse()), 1);
        EXPECT_FALSE(IsHouseHurt());
      } else {
        WaitUntil(IsHouseHurt, 30, "a hit on the house");
        EXPECT_GT(Game().Tonight().ZombieIdToStat[kind.Id].damage, 0);
      }

      zombie->Controller()->Kill();
      // The gasbag dies by blowing up.
      EXPECT_TRUE(object->Get<Skeleton>("Skin").IsPlaying(kind.Id == "12" ? "skill" : "death"));
      Wait(GlobalSeconds(kZombieFadeTime) + kSlack);
      EXPECT_FALSE(Fight().hasZombie());
      EXPECT_FALSE(object->IsActive());
    }
  }
}

TEST_F(ZombieAttackTest, ItsBlowSoundsAndOnlyABossCriesOutAsItFalls) {
  const cfg::Zombie& kind = Tables().TbZombie["2"];
  // At speed 0 it stays within reach of the punchbag, 0.6 away, and can strike without a walk.
  SetKind("2", "MoveSpeed", 0);
  AddPunchbag(kFarField + kBeside);
  const ZombiePtr plain = Spawn("2");
  Wait(kSlack);
  EXPECT_TRUE(IsPlaying(AudioId(kind.AttackAudio)));

  plain->Controller()->Kill();
  EXPECT_FALSE(IsPlaying(AudioId(kind.DeadAudio)));
  Spawn("2", -kFarField, true)->Controller()->Kill();
  EXPECT_TRUE(IsPlaying(AudioId(kind.DeadAudio)));
}

TEST_F(ZombieAttackTest, ItFloatsWhatItLosesInRedAndWhatItGainsInGreen) {
  HealtherController& zombie = *Spawn("2")->Controller();
  // Room on both sides: 100 - 12 + 30 = 118 stays under 500, so neither number is cut short by a
  // limit. The labels carry no sign; only the colour tells loss from gain.
  zombie.GetHealther()->SetInitHealth(500);
  zombie.GetHealther()->SetHealth(100);
  zombie.AddHealth(-12);
  zombie.AddHealth(30);
  std::vector<std::pair<std::string, Color>> shown;
  for (const auto& number : FightData::Instance().Self().AllInChildren<DamageText>()) {
    const Ref<Label> label = number->Self().TryGetInChildren<Label>();
    shown.emplace_back(label->Text(), label->GetColor());
  }
  EXPECT_THAT(shown, testing::ElementsAre(std::pair("12", kZombieDamageColor), std::pair("30", kHealColor)));
}

// The decoy's distance is counted from the zombie, on the side away from the house. Preference 1
// takes the nearer one, 0.3 against 0.4, and turns to the house if the decoy is out of the fight.
// Preference 2 takes the decoy even at 0.9, falls back on the house when it is out of reach at 3,
// but strikes nobody while a decoy out of the fight is close by.
TEST_F(ZombieAttackTest, EachPreferencePicksItsOwnTarget) {
  enum Victim { kNobody, kDecoy, kHouse };
  struct Case {
    int preference;
    float decoyDistance;  // the house is 0.4 away
    bool decoyFights;
    Victim victim;
  };
  const Case cases[] = {{1, 0.3f, true, kDecoy},   {1, 0.3f, false, kHouse}, {2, 0.9f, true, kDecoy},
                        {2, 0.3f, false, kNobody}, {2, 3, true, kHouse},     {3, 0.3f, true, kHouse},
                        {4, 0.9f, true, kDecoy},   {5, 0.3f, true, kHouse},  {6, 0.3f, true, kNobody}};
  SetKind("2", "MoveSpeed", 0);
  for (const Case& each : cases) {
    SCOPED_TRACE(fmt::format("preference {}, decoy at {}", each.preference, each.decoyDistance));
    FortifyHouse();
    SetKind("2", "AttackTargetType", each.preference);
    const auto decoy = AddPunchbag(AtTheHouse() + Vec2(each.decoyDistance, 0));
    decoy->SetIsFight(each.decoyFights);
    // Held back until both are in reach.
    HealtherController& zombie = *Spawn("2", AtTheHouse())->Controller();
    zombie.SetStopAttack("test", true);
    Wait(0.1f);
    // No wait follows, so lifting the stop must itself set off the blow.
    zombie.SetStopAttack("test", false);

    // The two checks together cover kNobody as well, where neither may have been hit.
    EXPECT_EQ(!decoy->hits.empty(), each.victim == kDecoy);
    EXPECT_EQ(IsHouseHurt(), each.victim == kHouse);
    ClearField();
  }
}

TEST_F(ZombieAttackTest, SomeNeverTouchAPerson) {
  const auto decoy = AddPunchbag(kFarField + kBeside);
  // These two are held in place beside the decoy, so that having no hits cannot come from their
  // having walked off.
  for (const std::string_view kind : {"10", "24"}) Spawn(kind)->Controller()->SetStopMove("test", true);
  // This kind does strike punchbags in other tests; here the decoy's id on its ignore list is what
  // holds it back.
  Spawn("2")->IgnoreTargetIds.push_back(decoy->Id());
  Wait(3);
  EXPECT_THAT(decoy->hits, testing::IsEmpty());
}

TEST_F(ZombieAttackTest, AnAttackHeldBackByADyingPersonFallsOnTheHouseOnceTheyAreGone) {
  SetKind("2", "MoveSpeed", 0);
  const auto decoy = AddPunchbag(AtTheHouse() + kBeside);
  // The decoy is out of the fight but still on the field, and that alone keeps the zombie from
  // turning to the house. NotifyDummyDead below takes it away, and the attack must then come
  // without any further prompt.
  decoy->SetIsFight(false);
  HealtherController& zombie = *Spawn("2", AtTheHouse())->Controller();
  zombie.SetStopAttack("test", true);
  Wait(0.1f);
  zombie.SetStopAttack("test", false);
  Wait(1);
  ASSERT_FALSE(IsHouseHurt());

  Fight().NotifyDummyDead(*decoy);
  Wait(0.1f);
  EXPECT_TRUE(IsHouseHurt());
}

// Kind 5 hits as its swing begins, kind 8 at the first event of the attack animation. In both the
// next swing starts only after the swing's length plus the cool-down, which is what the gap
// between two hits measures.
TEST_F(ZombieAttackTest, AMeleeBlowLandsAtOnceOrOnItsEventAndTheSwingAddsToTheCoolDown) {
  struct Tally : HealtherSkillHandler {
    void OnAttack(HealtherController&, HealtherController&) override { ++attacks; }
    int attacks = 0;
  };
  for (const std::string_view kind : {"5", "8"}) {
    SCOPED_TRACE(kind);
    const auto decoy = AddPunchbag(kFarField + kBeside);
    const ZombiePtr zombie = Spawn(kind);
    const auto tally = std::make_shared<Tally>();
    zombie->SkillHandlers = {tally};
    // Spawn made its skills invalid, and the tally is a skill handler, so it has to be switched on
    // to be told of attacks.
    zombie->SetIsSkillInvalid(false);
    const float start = Time().Now();
    const auto& swing = *zombie->Controller()->SkeletonAnimation()->Data().FindAnimation("attack");

    // Halfway through the swing the zombie is rooted; just after its end it is free again. It
    // faces right, where the decoy stands.
    Wait(swing.length / 2);
    EXPECT_TRUE(zombie->Controller()->IsStopMove());
    EXPECT_FALSE(zombie->Controller()->IsRotateLeft());
    Wait(swing.length / 2 + kSlack);
    EXPECT_FALSE(zombie->Controller()->IsStopMove());
    WaitUntil([&] { return decoy->hits.size() == 2; });

    EXPECT_NEAR(decoy->hits[0] - start, kind == "8" ? swing.events.at(0).time : 0, kSlack);
    EXPECT_NEAR(decoy->hits[1] - decoy->hits[0], zombie->AttackCdTime() + swing.length, kSlack);
    EXPECT_EQ(tally->attacks, 2);
    ClearField();
  }
}

TEST_F(ZombieAttackTest, AHotheadFiresAtOnceAndOtherSpittersOnTheirEvent) {
  for (const std::string_view kind : {"4", "16"}) {
    SCOPED_TRACE(kind);
    const auto decoy = AddPunchbag(kFarField + Vec2(0, 2.5f));
    const ZombiePtr zombie = Spawn(kind);
    Wait(kSlack);
    // Within the slack kind 4 already has its bullet in the air, while kind 16 is still waiting
    // for its event.
    EXPECT_EQ(BulletsInFlight(), kind == "4" ? 1 : 0);
    WaitUntil([] { return BulletsInFlight() == 1; }, 1);
    EXPECT_THAT(decoy->hits, testing::IsEmpty());

    // The shooter goes while its bullet is on the way and the decoy unhurt, so the hit must not
    // depend on the zombie still being there.
    Slay(zombie);
    WaitUntil([&] { return decoy->hits.size() == 1; }, 1, "a shot that outlives its shooter");
    ClearField();
    Wait(1);
  }
}

// Two punchbags at 0.6 on opposite sides are hit by the same scream, while the one at 2.5 is out
// of its range.
TEST_F(ZombieAttackTest, AScreamHitsAllAroundAndRootsTheChickenWhileItShows) {
  const auto left = AddPunchbag(kFarField - kBeside);
  const auto right = AddPunchbag(kFarField + kBeside);
  const auto far = AddPunchbag(kFarField + Vec2(0, 2.5f));
  HealtherController& chicken = *Spawn("23")->Controller();
  Wait(0.1f);
  EXPECT_EQ(left->hits.size(), 1u);
  EXPECT_EQ(right->hits.size(), 1u);
  EXPECT_THAT(far->hits, testing::IsEmpty());
  EXPECT_TRUE(chicken.IsStopMove());
  EXPECT_TRUE(chicken.HasEffectObject("Zombie23Range"));

  Wait(2);
  EXPECT_FALSE(chicken.IsStopMove());
  EXPECT_FALSE(chicken.HasEffectObject("Zombie23Range"));
  // Still one hit after about 2.1 seconds: the scream strikes once, not again and again while its
  // effect shows.
  EXPECT_EQ(left->hits.size(), 1u);
}

TEST_F(ZombieAttackTest, WithoutItsTemplateAnAreaAttackHitsOnTheEventAndAShotIsLeftOut) {
  const auto left = AddPunchbag(kFarField - kBeside);
  const auto right = AddPunchbag(kFarField + kBeside);
  // Gives both kinds an attack type for which they have no template. Kind 5, which otherwise hits
  // at once, now waits for its event and strikes on both sides; kind 2 attacks without a shot. One
  // hit on each punchbag therefore accounts for everything.
  SetKind("5", "AttackType", 4);
  SetKind("2", "AttackType", 2);
  Spawn("5");
  Spawn("2");
  Wait(kSlack);
  EXPECT_THAT(left->hits, testing::IsEmpty());
  Wait(1);
  EXPECT_EQ(left->hits.size(), 1u);
  EXPECT_EQ(right->hits.size(), 1u);
}

TEST_F(ZombieAttackTest, OnlyABrawlerHitsOtherZombiesAndNeverItsOwnKind) {
  // Speed 0 keeps the three in a row 0.6 apart, with a brawler in the middle that has the
  // bystander on one side and its own kind on the other.
  for (const std::string_view kind : {"5", "25"}) SetKind(kind, "MoveSpeed", 0);
  SetKind("5", "Health", 1000);
  const ZombieList brawlers{Spawn("25"), Spawn("25", kFarField + kBeside)};
  const ZombiePtr bystander = Spawn("5", kFarField - kBeside);
  Wait(3);
  EXPECT_LT(bystander->Health(), bystander->InitHealth());
  // Full health rules out two things: a blow from the other brawler and one from the bystander.
  for (const ZombiePtr& brawler : brawlers) EXPECT_EQ(brawler->Health(), brawler->InitHealth());
}

}  // namespace
}  // namespace velkaro
