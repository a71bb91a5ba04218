/*
 * Stages short fights to check what weapon features do to attack, pace and the zombies hit. A test
 * arms the first survivor, enters the fight and places targets at set distances from a fixed post.
 * It then lets the bearer's AI make one attack, deals a hit directly, or just waits for features
 * that act by themselves. Wounds are compared with the game's own damage formula, and stop keys,
 * effects and field objects are looked up afterwards to see that the feature let go.
 */
#include "combat/effects/effect_remove_weapon_modifier.h"
#include "combat/field_utils.h"
#include "combat/healther_attack_ai.h"
#include "combat/healther_move.h"
#include "combat/layers.h"
#include "config/tables.h"
#include "engine/core/numbers.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_fixture.h"
#include "rules/damage_context.h"
#include "rules/game_utils.h"
#include "skills/weapons/stat_features.h"

namespace velkaro {
namespace {

using enum FeatureId;

// The first survivor bears the feature at level 1, and stands alone on open ground.
class WeaponFeatureTest : public SurvivorTest {
 protected:
  // Targets are placed relative to this point, so a distance given in a test is the distance from
  // the bearer.
  static constexpr Vec2 kPost{5, 0};

  // The weapon is handed over before the fight is entered. The other survivors are pinned 12 units
  // from the post, out of the way of the short distances used here.
  void Enter(WeaponId weapon, FeatureId feature) {
    Arm(weapon, feature);
    EnterFight();
    for (size_t i = 1; i < Camp().Survivors().size(); ++i) Pin(i, {-7, 0}, false);
    Pin(0, kPost, false);
  }
  ZombiePtr Ahead(float distance, float aside = 0) { return PutTarget(kPost + Vec2(distance, aside)); }
  // Returns as the attack begins.
  void AttackOnce() {
    Wait(0.05f);
    Figure().SetStopAttack("test", false);
    WaitUntil([] { return !Figure().AttackAI()->IsAttackReady(); }, 3);
    Figure().SetStopAttack("test", true);
  }
  // Deals an attack of 10 in the bearer's name with no swing or shot, so the test alone decides
  // when a hit lands.
  static void Hit(const ZombiePtr& zombie) { zombie->Controller()->OnDamage(Person(), 10); }
  // The wound expected from an attack value at defence 0.
  static int Blow(float attack) { return SaturateToInt(GameUtils::CalDamage(attack, 0)); }
  static int Blow() { return Blow(Person()->FinalAttack()); }
  static bool IsHeld(HealtherController& unit, std::string_view key) {
    return unit.StopMoveKeys().contains(key);
  }
  static Ref<Object> OnField(std::string_view name) { return FightData::Instance().Self().Find(name); }
};

TEST_F(WeaponFeatureTest, FeaturesChangeTheAttackThatAWeaponShows) {
  // The two results are WeaponAttack(false) and WeaponAttack(true). In these rows they part only
  // for Dragon's Breath, 48 against 14.
  const struct {
    WeaponId weapon;
    FeatureId feature;
    int level, own, borne;
  } cases[] = {
      {kNailBat, kHeavyHitter, 2, 26, 26},   {kNailBat, kHeavyHitter, 12, 42, 42},
      {kPistol, kHandCannon, 1, 18, 18},     {kSniperRifle, kRailBeam, 1, 40, 40},
      {kShotgun, kDragonsBreath, 1, 48, 14}, {kAssaultRifle, kCrowdPleaser, 10, 8, 8},
  };
  for (const auto& each : cases) {
    const ItemPtr weapon = InventoryItem::GetNewWeaponItem(each.weapon.Key());
    weapon->FeatureInst = {static_cast<int>(each.feature), each.level};
    EXPECT_EQ(weapon->WeaponAttack(false), each.own) << weapon->FeatureInst.id;
    EXPECT_EQ(weapon->WeaponAttack(true), each.borne) << weapon->FeatureInst.id;
  }
}

// The workshop's work of a night, on a weapon taken from its carrier: it comes back to the warehouse at the
// raised level, and the one who takes it up again fights with that level through the camp's save.
TEST_F(WeaponFeatureTest, AFeatureRaisedOvernightReachesTheFighterWhoTakesTheWeaponBack) {
  Erect(kWeaponWorkshop, 3);
  Arm(kNailBat, kHeavyHitter);
  const ItemPtr bat = Person()->Weapon();
  Person()->SetWeapon(nullptr);
  // The bat has to leave both hand and warehouse before it goes to the workshop, or the count
  // taken below would already include it and could not rise by one.
  Camp().Warehouse().RemoveItem(*bat);
  // With one day remaining, a single night completes the work.
  Camp().FindBuild(kWeaponWorkshop)->extFunData = {.isBuild = true,
                                                   .remainDay = 1,
                                                   .weapon = bat,
                                                   .shengHuaId = static_cast<int>(kHeavyHitter),
                                                   .isShengHuaLevelUp = true};
  const int stored = Camp().Warehouse().Num(ItemType::Weapon, kNailBat.Key());
  PassNight();
  ASSERT_EQ(Camp().Warehouse().Num(ItemType::Weapon, kNailBat.Key()), stored + 1);
  Person()->SetWeapon(bat);

  EnterFight();
  // Read from the survivor again, so the checks look at what the fight holds and not at the
  // pointer kept by the test.
  const ItemPtr borne = Person()->Weapon();
  ASSERT_TRUE(borne);
  EXPECT_EQ(borne->FeatureInst, (WeaponFeatureInst{static_cast<int>(kHeavyHitter), 2}));
  EXPECT_EQ(borne->WeaponAttack(true), 26);  // a fifth more at level 1, three tenths at 2
  // The attack figure could be right without the skill being set up, so the handler is looked for
  // as well.
  EXPECT_TRUE(std::ranges::any_of(Person()->SkillHandlers, [](const auto& skill) {
    return dynamic_cast<const Id2WeaponFeatureSkillHandler*>(skill.get()) != nullptr;
  }));
}

TEST_F(WeaponFeatureTest, TheAcceleratorStrikesSoonerWithASwingOfItsOwn) {
  Enter(kMachete, kAccelerator);
  EXPECT_FLOAT_EQ(Person()->FinalAttackCdTime(), Person()->AttackCdTime() * 0.9f);
  Ahead(0.7f);
  AttackOnce();
  EXPECT_EQ(Anim(), "Melee attack2");
}

// The workshop stops at the tables' last level; a run edited by hand may carry a feature past it.
TEST_F(WeaponFeatureTest, TheAcceleratorPastTheTablesLastLevelCutsAsTheLastLevelDoes) {
  Arm(kMachete, kAccelerator);
  // Written straight into the item, past the workshop, and before the fight is entered.
  Person()->Weapon()->FeatureInst.level = 12;
  EnterFight();
  // Level 12 has to give the same cut as entry 10.
  EXPECT_FLOAT_EQ(Person()->FinalAttackCdTime(),
                  Person()->AttackCdTime() * (1 - Global(kAcceleratorIntervalCut, 10)));
}

TEST_F(WeaponFeatureTest, TheBonebreakerWeakensWithEveryHit) {
  Enter(kNailBat, kBonebreaker);
  const ZombiePtr zombie = Ahead(0.7f);
  zombie->SetAttack(100);
  // The figures fit a cut of 8% of what is left, not of the starting 100: 92, then 84.64 rounded
  // to 85, then about 78.
  for (const int left : {92, 85, 78}) {
    Hit(zombie);
    EXPECT_EQ(zombie->Attack(), left);
  }
}

TEST_F(WeaponFeatureTest, TheGravecallerRaisesAWeakerZombieWhereItsVictimFell) {
  Enter(kMachete, kGravecaller);
  const ZombiePtr victim = Ahead(0.7f);
  const auto risen = [] { return GameUtils::UnitsInCircle(kPost + Vec2(0.7f, 0), 0.2f, kDummyLayer); };
  victim->SetHealth(1);
  AttackOnce();
  // The risen zombie comes with a delay: nothing is there 0.4 s after the attack began, and one
  // stands there by 0.6 s.
  Wait(0.4f);
  EXPECT_TRUE(risen().empty());
  Wait(0.2f);
  ASSERT_EQ(risen().size(), 1u);
  // The victim's own health was set to 1, so a fresh zombie of the same kind and level, no boss,
  // gives the full health of which the risen one gets 0.8, rounded down.
  const ZombieInst plain(*victim->ZombieData(), victim->Level(), false);
  EXPECT_EQ(risen()[0]->GetHealther()->Health(), FloorToInt(0.8f * static_cast<float>(plain.InitHealth())));
}

TEST_F(WeaponFeatureTest, TheHarpoonPushesBackAndAlwaysLetsGo) {
  Enter(kCrossbow, kHarpoon);
  const ZombiePtr zombie = Ahead(2);
  HealtherController& figure = *zombie->Controller();
  AttackOnce();
  WaitUntil([&] { return IsHeld(figure, "wf5"); }, 1);
  Wait(0.2f);
  // Pushed from 2 to 2.6 units off the post.
  EXPECT_NEAR(figure.Position().x, kPost.x + 2.6f, 0.02f);
  EXPECT_FALSE(IsHeld(figure, "wf5"));
  EXPECT_EQ(Wounds(zombie), Blow());

  Hit(zombie);
  // Killing the tweens stops the push halfway. The stop key must be released then too, or the
  // zombie would stay rooted.
  KillTweens(figure.Self());
  EXPECT_FALSE(IsHeld(figure, "wf5"));
}

TEST_F(WeaponFeatureTest, TheSingularityTriplesSomeShots) {
  Enter(kPistol, kPocketSingularity);
  const ZombiePtr zombie = Ahead(2);
  std::map<int, int> hitsByDamage;
  for (int shot = 0; shot < 200; ++shot) {
    const int before = Wounds(zombie);
    Hit(zombie);
    ++hitsByDamage[Wounds(zombie) - before];
  }
  // 24 in 200 is a chance of 12%. The spread of such a count is about 4.6, so a band of 8 to 40
  // seldom fails by bad luck.
  EXPECT_NEAR(hitsByDamage[Blow(30)], 24, 16);
  // Every hit must be either plain or tripled, with no third amount.
  EXPECT_EQ(hitsByDamage[Blow(10)] + hitsByDamage[Blow(30)], 200);
}

TEST_F(WeaponFeatureTest, TheQuakeHammerWaitsForAZombieAndStunsThoseNear) {
  // A slam every 6 s that stuns for 1 s, whatever the row says.
  TablesUtil::SetCell("TbWeaponFeature", "7", "Param1", "6");
  TablesUtil::SetCell("TbWeaponFeature", "7", "Level1", "1");
  Enter(kNailBat, kQuakeHammer);
  HealtherController& far = *Ahead(3)->Controller();
  // The 6 s have passed, yet the zombie at 3 units is out of reach, so the slam is held back.
  Wait(6.2f);
  EXPECT_FALSE(IsHeld(Figure(), "wfsk7"));
  HealtherController& near = *Ahead(1.2f)->Controller();
  const auto isStunned = [](HealtherController& unit) {
    return unit.HasEffect("wfsk-" + unit.GetHealther()->Id());
  };
  // A zombie in reach sets the slam off within 1 s, which shows that the hammer was ready and did
  // not begin another 6 s.
  WaitUntil([&] { return isStunned(near); }, 1);
  EXPECT_TRUE(IsHeld(Figure(), "wfsk7"));
  EXPECT_FALSE(isStunned(far));
  Wait(1.1f);
  EXPECT_FALSE(isStunned(near));
  EXPECT_FALSE(IsHeld(Figure(), "wfsk7"));

  // A slam that is cut short lets go as well.
  WaitUntil([] { return IsHeld(Figure(), "wfsk7"); }, 6);
  // Going idle interrupts the slam before its normal end, and the bearer must be able to move
  // again at once.
  Figure().SetToIdle();
  EXPECT_FALSE(IsHeld(Figure(), "wfsk7"));
}

TEST_F(WeaponFeatureTest, TheCrowdPleaserGrowsWithTheHorde) {
  Enter(kAssaultRifle, kCrowdPleaser);
  Fight().GenZombie(kPlainZombie.Key(), 25);
  // The bonus depends on how many zombies are on the field, so all 25 have to be there first.
  WaitUntil([] { return Fight().Zombies().size() == 25; }, 3);
  Wait(0.35f);
  // Outside a fight this rifle shows 8 even with the feature at level 10. Here level 1 gives 10.
  EXPECT_EQ(Person()->Weapon()->WeaponAttack(false), 10);
  EXPECT_FLOAT_EQ(Figure().Child("Skin/wf8/Sprite").Scale().x, 0.25f);
  Figure().ClearFightStatus();
  Frames(2);
  EXPECT_FALSE(Figure().Find("Skin/wf8"));
}

TEST_F(WeaponFeatureTest, TheHandCannonsBearerSuffersMoreFromBlowsOnly) {
  Enter(kPistol, kHandCannon);
  const int health = Person()->Health();
  // A damage context with a plain amount and no attacker is taken as it is: exactly 5, with
  // nothing added.
  Figure().OnDamage(DamageContext(nullptr, Person(), 5));
  EXPECT_EQ(Person()->Health(), health - 5);
  Figure().OnDamage(nullptr, 20);
  const float usual = GameUtils::CalDamage(20, static_cast<float>(Person()->FinalDefense()));
  // The extra 5 is added after defence has been reckoned, so armour does not lessen it.
  EXPECT_EQ(Person()->Health(), health - 5 - SaturateToInt(usual + 5));
}

TEST_F(WeaponFeatureTest, TheBeamGoesThroughAllInLine) {
  Enter(kSniperRifle, kRailBeam);
  // The third zombie is as far out as the second but 2 units off the line.
  const ZombiePtr first = Ahead(2.5f), second = Ahead(3.5f), aside = Ahead(3.5f, 2);
  AttackOnce();
  EXPECT_TRUE(IsHeld(Figure(), "fire"));
  Wait(0.8f);
  EXPECT_EQ(Wounds(first), Blow());
  // The second takes the full blow: the beam is not weakened by passing through the first.
  EXPECT_EQ(Wounds(second), Blow());
  EXPECT_EQ(Wounds(aside), 0);
  EXPECT_FALSE(IsHeld(Figure(), "fire"));
  EXPECT_FALSE(OnField("WeaponFeature10"));
}

TEST_F(WeaponFeatureTest, GrenadesComeByThemselvesButNotFromTheDisarmed) {
  Enter(kAssaultRifle, kGrenadeLauncher);
  const ZombiePtr zombie = Ahead(2);
  const auto grenade = [] { return OnField("WeaponBulletFeature11"); };
  WaitUntil([&] { return !!grenade(); }, 3.1f);
  // The zombie is put on the grenade's spot frame after frame until the grenade is gone, so the
  // hit does not depend on aim or flight.
  for (; grenade(); Frames()) zombie->Controller()->Self().SetPosition(grenade()->Position());
  EXPECT_EQ(Wounds(zombie), 12);

  EffectRemoveWeaponModifier::Disarm(*Person(), 3);
  // The 3 s without a weapon do not count towards the next grenade: none may come for 5.5 s, then
  // one is due within another second.
  for (int tenth = 0; tenth < 55; ++tenth) {
    Wait(0.1f);
    ASSERT_FALSE(grenade()) << tenth;
  }
  WaitUntil([&] { return !!grenade(); }, 1);
  // The bearer dies with a grenade in the air, which must still disappear.
  Figure().Kill();
  WaitUntil([&] { return !grenade(); }, 2);
}

TEST_F(WeaponFeatureTest, ADelayedChargeGoesOffOnceAroundTheHit) {
  Enter(kSniperRifle, kDelayedRegards);
  // Measured from the struck zombie, the others stand 1 and 2 units away, inside and outside the
  // blast.
  const ZombiePtr struck = Ahead(2), near = Ahead(3), far = Ahead(4);
  Hit(struck);
  Wait(0.3f);
  EXPECT_EQ(Wounds(near), 0);
  Wait(1);
  // The hit itself plus one blast of 16. The wait has run to 1.3 s, so a second blast in that time
  // would show.
  EXPECT_EQ(Wounds(struck), Blow(10) + 16);
  EXPECT_EQ(Wounds(near), 16);
  EXPECT_EQ(Wounds(far), 0);
  EXPECT_FALSE(OnField("Explosion"));

  Hit(struck);
  // Disarming the bearer before the charge goes off cancels it: the neighbour keeps just the 16
  // from the first.
  EffectRemoveWeaponModifier::Disarm(*Person(), 3);
  Wait(0.6f);
  EXPECT_EQ(Wounds(near), 16);
}

TEST_F(WeaponFeatureTest, ARicochetJumpsTwiceAndWeakens) {
  Enter(kSmg, kRicochet);
  const ZombiePtr first = Ahead(2), second = Ahead(3.5f);
  const float attack = Person()->FinalAttack();
  AttackOnce();
  Wait(1);
  // The shot strikes the first zombie in full, jumps to the second at 0.35 and back to the first
  // at 0.35 of that, 0.1225 of the attack. A third jump would wound the second again.
  EXPECT_EQ(Wounds(second), Blow(attack * 0.35f));
  EXPECT_EQ(Wounds(first), Blow() + Blow(attack * 0.35f * 0.35f));
}

TEST_F(WeaponFeatureTest, TheBayonetStabsByItselfAndOutlastsADisarming) {
  Enter(kSmg, kSpecOpsBayonet);
  const ZombiePtr zombie = Ahead(1);
  // No attack is started here; the stab comes from the feature alone.
  Wait(1.3f);
  EXPECT_EQ(Wounds(zombie), Blow(24));
  // A stab is missed while disarmed, but the bayonet goes on afterwards: one stab after 2.3 s in
  // all, two after 3.3 s.
  EffectRemoveWeaponModifier::Disarm(*Person(), 1);
  Wait(1);
  EXPECT_EQ(Wounds(zombie), Blow(24));
  Wait(1);
  EXPECT_EQ(Wounds(zombie), 2 * Blow(24));
}

TEST_F(WeaponFeatureTest, TheRepeaterTradesPaceForRateOfFire) {
  Enter(kCrossbow, kHeavyRepeater);
  EXPECT_FLOAT_EQ(Person()->FinalAttackCdTime(), Person()->AttackCdTime() * 0.8f);
  EXPECT_FLOAT_EQ(Figure().Move()->FinalMoveSpeed(), Figure().Move()->MoveSpeed() * 0.7f);
}

TEST_F(WeaponFeatureTest, HushDartsSuppressEachZombieForItsOwnTime) {
  Enter(kPistol, kHushDarts);
  // The second stands 0.6 from the one hit and is caught with it; the third is 2 units aside and
  // is not.
  const ZombiePtr first = Ahead(2), beside = Ahead(2.6f), later = Ahead(2, 2);
  Hit(first);
  EXPECT_TRUE(first->IsSkillInvalid() && beside->IsSkillInvalid());
  EXPECT_FALSE(later->IsSkillInvalid());
  Wait(1);
  Hit(later);
  Wait(2.2f);
  // 3.2 s after the first hit but 2.2 s after the later one, so each suppression must run from its
  // own hit.
  EXPECT_FALSE(first->IsSkillInvalid() || beside->IsSkillInvalid());
  EXPECT_TRUE(later->IsSkillInvalid());
  EXPECT_FALSE(OnField("Explosion16"));
}

TEST_F(WeaponFeatureTest, DragonsBreathScorchesACone) {
  Enter(kShotgun, kDragonsBreath);
  const ZombiePtr stays = Ahead(2.1f), leaves = Ahead(3), aside = Ahead(2.2f, 1.5f);
  AttackOnce();
  Wait(0.6f);
  // 14 is the borne attack from the table of shown attacks above.
  EXPECT_EQ(Wounds(stays), 14);
  EXPECT_EQ(Wounds(leaves), 14);
  EXPECT_FALSE(IsHeld(Figure(), "fire"));
  // Stepping out of the burning ground ends the harm: this one stays at 14 while the one that
  // remains reaches 42.
  leaves->Controller()->Self().SetPosition(kPost + Vec2(3, -3));
  Wait(1.8f);
  EXPECT_EQ(Wounds(stays), 3 * 14);
  EXPECT_EQ(Wounds(leaves), 14);
  EXPECT_EQ(Wounds(aside), 0);
  Wait(1.5f);
  EXPECT_FALSE(OnField("FireRegion"));
  EXPECT_FALSE(stays->Controller()->HasEffectObject("fire"));
}

TEST_F(WeaponFeatureTest, ColdSnapSlowsFromTheLatestHit) {
  Enter(kShotgun, kColdSnap);
  const ZombiePtr zombie = Ahead(2);
  HealtherController& figure = *zombie->Controller();
  const float pace = figure.Move()->FinalMoveSpeed();
  AttackOnce();
  Wait(1.5f);
  Hit(zombie);
  Wait(1.5f);
  // 3 s after the attack but 1.5 s after the latest hit: the slow was renewed. Still being a
  // quarter, it did not stack either.
  EXPECT_FLOAT_EQ(figure.Move()->FinalMoveSpeed(), pace * 0.75f);
  // Two hits share one effect object.
  EXPECT_EQ(figure.Child("Effect").ChildCount(), 1);
  Wait(0.7f);
  EXPECT_FLOAT_EQ(figure.Move()->FinalMoveSpeed(), pace);
  EXPECT_FALSE(figure.HasEffectObject("wf18"));
}

// Here zombies die, are pooled and come back, and the morning finds shots in flight.
TEST_F(WeaponFeatureTest, AllTogetherFightANightAndLeaveNothingBehind) {
  const auto& features = Tables().TbWeaponFeature.DataList();
  while (Camp().Survivors().size() < features.size()) Recruit(kSoldierRole);
  for (size_t i = 0; i < features.size(); ++i) {
    // A row whose weapon type is below 1 gets weapon 1. Otherwise the type number serves as the
    // weapon's id.
    const std::string weapon = std::to_string(std::max(1, features[i].WeaponType));
    Arm(WeaponId{weapon}, static_cast<FeatureId>(features[i].Id), i);
  }
  EnterFight();
  Fight().GenZombie(kPlainZombie.Key(), 30);
  Wait(6);
  Fight().GenZombie(kPlainZombie.Key(), 30);
  // Announced after the last wave, since the wait below is for a field to which no more zombies
  // will be added.
  Fight().SetGenZombieFinish();
  WaitUntil([] { return Fight().IsZombieFinish(); }, 60);
  BeginMorning();
  // Gives shots and effects still running at daybreak time to end before the survivors are
  // searched for leftovers.
  Wait(3.5f);
  for (size_t i = 0; i < features.size(); ++i) {
    EXPECT_EQ(Figure(i).Child("Effect").ChildCount(), 0) << i;
    EXPECT_FALSE(IsHeld(Figure(i), "fire") || IsHeld(Figure(i), "wfsk7")) << i;
  }
}

}  // namespace
}  // namespace velkaro
