/*
 * Checks what a single hit does beyond its damage: resistances, growth, drains and statuses that
 * run out. Hit hands over a finished damage context, often of zero damage so that only the side
 * effect shows, while Blow sends an attack against the defence. Where defence or a bonus matters,
 * a test first measures a reference blow and later expects the same number, so it does not depend
 * on the damage formula. Many hits are marked as misses to pin down which effects need the hit to
 * land.
 */
#include "buildings/build_healther.h"
#include "engine/ui/label.h"
#include "hits_fixture.h"
#include "night/field/fight_data.h"

namespace velkaro {
namespace {

std::string LastTip() {
  // Takes the last tip as the newest, so at least one must have been shown before the call.
  return FightData::Instance().Self().AllInChildren<AttrTip>().back()->Get<Label>("Canvas/Bg/Value").Text();
}

TEST_F(ZombieHitsTest, ResistancesLessenOnlyTheirOwnKindOfHit) {
  SetParam("3", 0, "0.5");
  SetParam("5", 0, "0.25");
  const HealtherPtr roadblock = Put("3"), tyreMan = Put("5"), clubber = Put("1");
  struct Case {
    HealtherPtr from;
    int onRoadblock, onTyreMan;
  };
  // A parameter is the share taken off: 0.25 turns the clubber's 100 into 75. The four hits cost
  // the roadblock 350 and the tyre man 375 of their 1000, so neither dies on the way.
  for (const Case& each :
       {Case{Person(), 50, 100}, {clubber, 100, 75}, {House(), 100, 100}, {nullptr, 100, 100}}) {
    EXPECT_EQ(Hit(each.from, roadblock, 100), each.onRoadblock);
    EXPECT_EQ(Hit(each.from, tyreMan, 100), each.onTyreMan);
  }
}

TEST_F(ZombieHitsTest, TheHotheadGainsAHundredthWithEveryHitAndIsRebornCalm) {
  const ZombiePtr target = PutTarget(kAway), hothead = Put("4");
  hothead->SetDefense(100);
  target->SetDefense(150);
  // The blow that the hothead should let through later, when its defence of 100 has grown by half
  // to 150.
  const int throughMoreDefence = Blow(nullptr, target, 200);
  target->SetDefense(0);
  const int calm = Blow(hothead, target, 100), angry = Blow(nullptr, target, 150);

  // Half of the 50 hits miss and still count: 50 hundredths raise 100 to 150, which is the attack
  // behind `angry`.
  for (int i = 0; i < 50; ++i) Hit(Person(), hothead, 0, i % 2 == 0);
  EXPECT_TRUE(hothead->Controller()->SkeletonAnimation()->IsPlaying("buff"));
  EXPECT_EQ(Blow(hothead, target, 100), angry);
  EXPECT_EQ(Blow(nullptr, hothead, 200), throughMoreDefence);

  Fight().RemoveZombie(*hothead);
  EXPECT_EQ(Blow(Put("4"), target, 100), calm);
}

TEST_F(ZombieHitsTest, ThePitcherPaysForEachThrowAndCanDieOfIt) {
  SetParam("17", 0, "0.5");
  const ZombiePtr pitcher = Put("17", kField + Vec2(2, 0), true);
  // The survivor holds fire, so the pitcher's loss is its own doing. The first throw takes half of
  // 1000 and the second the rest, which empties the field.
  WaitUntil([&] { return pitcher->Health() < 1000; }, 5);
  EXPECT_EQ(pitcher->Health(), 500);
  WaitUntil([] { return !Fight().hasZombie(); }, 8);
}

TEST_F(ZombieHitsTest, DrainsLowerSavedNumbersButNotBelowOne) {
  // A reference to the saved number itself, so setting it to 7 below leaves the unit's maximum
  // health alone.
  int& durable = House()->As<BuildHealther>()->BuildInst()->durable;
  struct Case {
    std::string_view kind;
    HealtherPtr victim, immune;
    std::function<void(int)> set;
    std::function<int()> get;
  };
  const Case cases[] = {
      {"22", Person(), House(), [](int v) { Person()->SetAttack(v); }, [] { return Person()->Attack(); }},
      {"23", Person(), House(), [](int v) { Person()->SetDefense(v); }, [] { return Person()->Defense(); }},
      {"18", Person(), House(), [](int v) { Person()->SetInitHealth(v); },
       [] { return Person()->InitHealth(); }},
      {"24", House(), Person(), [&](int v) { durable = v; }, [&] { return durable; }}};
  const int houseMaximum = House()->InitHealth();
  for (const Case& each : cases) {
    SCOPED_TRACE(each.kind);
    SetParam(each.kind, 0, "4");
    const ZombiePtr zombie = Put(each.kind);
    each.set(7);
    Hit(zombie, each.victim, 0, true);
    Hit(zombie, each.immune);
    EXPECT_EQ(each.get(), 7);
    // From 7 by 4: 3, then 1 with only 2 taken, then 1 again. The tip shows what was really taken.
    for (const auto& [left, tip] : {std::pair{3, "-4"}, {1, "-2"}, {1, "0"}}) {
      Hit(zombie, each.victim);
      EXPECT_EQ(each.get(), left);
      EXPECT_EQ(LastTip(), tip);
    }
  }
  // The hits deal no damage, so the health has followed the lowered maximum down to 1.
  EXPECT_EQ(Person()->Health(), 1);
  // The building's maximum falls by the full 4 at each of three hits, though its durability lost
  // only 6 in all.
  EXPECT_EQ(House()->InitHealth(), houseMaximum - 12);
}

TEST_F(ZombieHitsTest, TheBrawlerGrowsByHittingOtherZombies) {
  SetParam("25", 0, "0.25");
  const ZombiePtr brawler = Put("25", kAway, true);
  brawler->SetAttack(10);
  brawler->SetDefense(6);
  brawler->SetHealth(400);
  Hit(brawler, Person());
  const ZombiePtr other = PutTarget(kAway + Vec2(0.5f, 0));
  Hit(brawler, other, 0, true);
  EXPECT_EQ(brawler->Attack(), 10);

  WaitUntil([&] { return Wounds(other) > 0; }, 5);
  // A quarter more makes 12.5 of 10 and 7.5 of 6. They become 12 and 8, so halves go to the even
  // neighbour.
  EXPECT_EQ(brawler->Attack(), 12);
  EXPECT_EQ(brawler->Defense(), 8);
  EXPECT_EQ(brawler->InitHealth(), 1250);
  EXPECT_EQ(brawler->Health(), 500);
}

TEST_F(ZombieHitsTest, BleedingKeepsItsRhythmWhenRenewedAndOutlastsTheSlasher) {
  SetParam("2", 0, "0.011");  // 11.55 of 1050, cut to 11
  SetParam("2", 1, "2");
  const ZombiePtr slasher = Put("2");
  Hit(slasher, House());
  EXPECT_FALSE(House()->HasFightStatus(Status::LiuXue));
  Hit(slasher, Person(), 0, true);
  // The miss has started the bleeding. It bites at 1, 2 and 3 s; the renewal at 1.5 s moves only
  // the end, from 2 to 3.5 s. A restarted rhythm would have bitten just twice by 3.2 s.
  Wait(1.5f);
  EXPECT_EQ(Lost(), 11);
  Hit(slasher, Person());
  Fight().RemoveZombie(*slasher);
  Wait(1.7f);
  EXPECT_EQ(Lost(), 33);
  EXPECT_TRUE(Person()->HasFightStatus(Status::LiuXue));
  Wait(1.5f);
  EXPECT_EQ(Lost(), 33);
  EXPECT_FALSE(Person()->HasFightStatus(Status::LiuXue));
}

TEST_F(ZombieHitsTest, TheBarberBreaksArmourForAWhile) {
  SetParam("8", 0, "0.5");
  SetParam("8", 1, "1");
  House()->SetDefense(100);
  const int throughHalf = Blow(nullptr, House(), 60);
  House()->SetDefense(200);
  const int throughAll = Blow(nullptr, House(), 60);
  // Without this gap the comparisons below could not tell broken armour from whole.
  ASSERT_LT(throughAll, throughHalf);

  Hit(Put("8"), House(), 0, true);
  EXPECT_TRUE(House()->HasFightStatus(Status::PoFang));
  EXPECT_EQ(Blow(nullptr, House(), 60), throughHalf);
  Wait(1.1f);
  EXPECT_FALSE(House()->HasFightStatus(Status::PoFang));
  EXPECT_EQ(Blow(nullptr, House(), 60), throughAll);
}

TEST_F(ZombieHitsTest, VenomSlowsTheVictimForAWhileAndTheAdderForGood) {
  SetParam("16", 0, "0.5");
  SetParam("16", 1, "1");
  const float usual = Person()->FinalAttackCdTime();
  const ZombiePtr adder = Put("16", kField + Vec2(2, 0), true);
  EXPECT_FLOAT_EQ(adder->FinalAttackCdTime(), 2 * adder->AttackCdTime());
  WaitForStatus(Status::MaBi);
  // Removed at once, so that no further attack can renew the venom while its one second runs out.
  Fight().RemoveZombie(*adder);
  EXPECT_FLOAT_EQ(Person()->FinalAttackCdTime(), 2 * usual);
  Wait(1.1f);
  EXPECT_FLOAT_EQ(Person()->FinalAttackCdTime(), usual);
  EXPECT_FALSE(Person()->HasFightStatus(Status::MaBi));
}

TEST_F(ZombieHitsTest, EveryThirdChargeShocksAndTheWeaponAlwaysComesBack) {
  SetParam("28", 0, "1");
  SetParam("28", 1, "3");
  SetParam("28", 2, "3");
  const ZombiePtr liveWire = Put("28");
  const ItemPtr pistol = Person()->Weapon();
  // The miss counts as the first charge, and the count starts over after each shock, so this can
  // be run twice.
  const auto shock = [&] {
    Hit(liveWire, Person(), 0, true);
    Hit(liveWire, Person());
    EXPECT_FALSE(IsStopped(Figure(), "zs28"));
    Hit(liveWire, Person());
    EXPECT_TRUE(IsStopped(Figure(), "zs28"));
    EXPECT_FALSE(Person()->HasWeapon());
  };
  shock();
  WaitUntil([] { return !IsStopped(Figure(), "zs28"); }, 2);
  shock();
  // Going idle must break the hold early, while the status runs on for its 3 s: still there after
  // 2.8, gone after 3.1.
  Figure().SetToIdle();
  EXPECT_FALSE(IsStopped(Figure(), "zs28"));

  Wait(2.8f);
  EXPECT_TRUE(Person()->HasFightStatus(Status::DianJi));
  Wait(0.3f);
  EXPECT_FALSE(Person()->HasFightStatus(Status::DianJi));
  EXPECT_EQ(Person()->Weapon(), pistol);
}

}  // namespace
}  // namespace velkaro
