/*
 * Checks the zombies' special skills in staged nights: area effects, heals, deaths that spawn or
 * transform, and charges. A test first writes short skill parameters into the zombie table, then
 * starts a night with or without survivors, and only then places zombies, with their skill
 * suppressed or free and their legs pinned or not. Outcomes are read from health, agent speed,
 * status flags, stop keys and animations after measured waits, so the parameters and the waits in
 * a test belong together and have to be changed together.
 */
#include <gmock/gmock.h>

#include "combat/effects/effect_vertigo.h"
#include "combat/effects/stat_modifiers.h"
#include "combat/healther_move.h"
#include "config/unit_rows.h"
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_agent.h"
#include "engine/render/camera.h"
#include "night/survivors/survivor_base_move.h"
#include "night/survivors/survivor_controller.h"
#include "night/zombie_fixture.h"
#include "night/zombies/zombie_kinds.h"
#include "support/sounds.h"

namespace velkaro {
namespace {

using enum EffectFightStatusEnum;
using Params = std::initializer_list<const char*>;

// Spawn yields a zombie whose skill is suppressed. Loose frees the skill, and Pinned also roots
// the zombie, so that a skill can be watched without walking or blows getting in the way.
class ZombieAbilityTest : public ZombieTest {
 protected:
  // The kind's skill parameters, from the first on.
  static void Tune(std::string_view kind, Params params) {
    // Counts from SkillParam0. Parameters past the end of the list keep the value they have in the
    // table.
    int index = 0;
    for (const char* param : params)
      TablesUtil::SetCell("TbZombie", kind, fmt::format("SkillParam{}", index++), param);
  }

  // With its skill, and free to act.
  ZombiePtr Loose(std::string_view kind, Vec2 spot = kFarField, bool isBoss = false) {
    const ZombiePtr zombie = Spawn(kind, spot, isBoss);
    zombie->SetIsSkillInvalid(false);
    return zombie;
  }

  // With its skill, but it neither walks nor strikes.
  ZombiePtr Pinned(std::string_view kind, Vec2 spot = kFarField, bool isBoss = false) {
    const ZombiePtr zombie = Loose(kind, spot, isBoss);
    // The stop has a key of its own, so it neither hides nor releases the stops that skills set
    // under other keys.
    zombie->Controller()->SetStop("test", true);
    return zombie;
  }

  // The survivors fight, but stay where they are put and hold their fire.
  SurvivorController& BeginFightWithSurvivorAt(Vec2 spot) {
    BeginNight();
    StartFightWithoutZombies();
    // The survivors first finish their stroll to their places. Stopping them earlier would leave
    // them on the way.
    Wait(GlobalSeconds(kStrollIntoFightTime) + 0.1f);
    const auto figures = SurvivorManager::Instance().AllSurvivors();
    for (const auto& figure : figures) figure->SetStop("test", true);
    figures.front()->Self().SetPosition(spot);
    return *figures.front();
  }

  // Read from the navigation agent, where haste, slows and sprints show up. FinalMoveSpeed stays
  // at the pace without them, so the two can be compared.
  static float Speed(const Healther& unit) { return unit.Controller()->Get<NavAgent>().Speed(); }
  static bool IsHeldBy(const ZombiePtr& zombie, const std::string& key) {
    return zombie->Controller()->StopMoveKeys().contains(key);
  }
  static bool Plays(const ZombiePtr& zombie, std::string_view anim) {
    return zombie->Controller()->SkeletonAnimation()->IsPlaying(anim);
  }
  // How fast its walk plays.
  static float Stride(const ZombiePtr& zombie) {
    return zombie->Controller()->SkeletonAnimation()->Current()->timeScale;
  }
  static void Interrupt(const ZombiePtr& zombie) { zombie->Controller()->SetToIdle(); }
  // Measured from the full health after modifiers, so SetInitHealth without SetHealth also changes
  // the result.
  static int Wounds(const Healther& unit) { return unit.FinalInitHealth() - unit.Health(); }
};

// --- Cool-downs ---

TEST_F(ZombieAbilityTest, ThePuddleSlowsWhoeverStandsInItAndOutlastsTheDrunkard) {
  Tune("7", {"0.5", "2", "0.2", "150"});
  SurvivorController& figure = BeginFightWithSurvivorAt(kFarField + Vec2(0.5f, 0));
  const Healther& survivor = *figure.GetHealther();
  // Taken before the drunkard appears, as the unslowed pace.
  const float pace = Speed(survivor);
  const ZombiePtr drunkard = Pinned("7");
  WaitUntil([&] { return survivor.HasFightStatus(JianSu); }, 2);
  // Slain as soon as the puddle works, so everything below is the puddle acting without its maker.
  Slay(drunkard);
  EXPECT_FLOAT_EQ(Speed(survivor), pace / 2);

  figure.Self().SetPosition(kFarField + Vec2(1.5f, 0));
  Wait(0.1f);
  EXPECT_FLOAT_EQ(Speed(survivor), pace);
  figure.Self().SetPosition(kFarField);
  // The puddle lasts 2 s. About 1.8 s have gone by here and it still slows; 0.3 s later it is gone
  // and the pace comes back though the survivor has not moved.
  Wait(1.7f);
  EXPECT_FLOAT_EQ(Speed(survivor), pace / 2);
  Wait(0.3f);
  EXPECT_FLOAT_EQ(Speed(survivor), pace);
  EXPECT_FALSE(survivor.HasFightStatus(JianSu));
}

TEST_F(ZombieAbilityTest, ATauntWaitsForRangeAndEndsWithItsTimeOrItsBadger) {
  Tune("15", {"1", "1.5", "300"});
  SurvivorController& figure = BeginFightWithSurvivorAt({4.5f, 0});
  const Healther& survivor = *figure.GetHealther();
  // Target, status and line effect must agree. Given null, all three have to be absent.
  const auto expectTaunter = [&](const ZombiePtr& badger) {
    EXPECT_EQ(survivor.PriorMarkTarget.lock(), badger);
    EXPECT_EQ(survivor.HasFightStatus(CaoFeng), !!badger);
    EXPECT_EQ(figure.HasEffectObject("cfline"), !!badger);
  };
  // A plain zombie closer than either badger, so that merely picking the nearest target would fail
  // the check.
  Pinned("1", {5, 0});
  const ZombiePtr first = Pinned("15", {8, 0});
  const ZombiePtr second = Pinned("15", {8, 1});
  // Longer than the 1.5 s cool-down: both badgers are ready but too far off, at 3.5 units and
  // more.
  Wait(1.7f);
  expectTaunter(nullptr);

  first->Controller()->Self().SetPosition({7, 0});
  Wait(0.1f);
  // At 2.5 units the waiting taunt takes hold within 0.1 s, with no new cool-down.
  expectTaunter(first);
  EXPECT_EQ(figure.FightMove()->Target(), first);
  second->Controller()->Self().SetPosition({6, 1});
  Wait(0.5f);
  // The second badger is in range now, but the first one's taunt has run just 0.6 of its 1 s and
  // is not displaced.
  expectTaunter(first);
  Wait(0.6f);
  expectTaunter(second);

  // The first badger's taunt is already over, so its death must not end the one the second holds.
  Slay(first);
  Wait(0.1f);
  expectTaunter(second);
  second->Controller()->Kill();
  Wait(0.1f);
  expectTaunter(nullptr);
}

TEST_F(ZombieAbilityTest, ThePhysicianHealsOnlyTheOthersNearIt) {
  Tune("19", {"0.25", "0.5", "240"});
  BeginEmptyNight();
  const ZombieList zombies{Pinned("19"), Pinned("1", {7, 2}), Pinned("1", {7, -3})};
  for (const ZombiePtr& zombie : zombies) {
    zombie->SetInitHealth(50);
    zombie->SetHealth(10);
  }
  Wait(0.7f);
  EXPECT_EQ(zombies[0]->Health(), 10);
  // A quarter of 50 is 12.5, and 10 + 12.5 is kept as 22. The physician itself and the zombie out
  // of reach stay at 10.
  EXPECT_EQ(zombies[1]->Health(), 22);
  EXPECT_EQ(zombies[2]->Health(), 10);
}

// A crowd of physicians heals no faster than one: two heal each other, and a third adds nothing.
TEST_F(ZombieAbilityTest, PhysiciansHealsDoNotAddUp) {
  Tune("19", {"0.25", "0.5", "240"});
  BeginEmptyNight();
  for (const int crowd : {2, 3}) {
    SCOPED_TRACE(crowd);
    ZombieList zombies{Pinned("1", {8, 1})};
    // Places them in two columns: {7, 0}, {8, 0}, then {7, 1} for the third, all close enough to
    // heal one another.
    for (int index = 0; index < crowd; ++index)
      zombies.push_back(Pinned("19", {7.f + index % 2, index / 2.f}));
    for (const ZombiePtr& zombie : zombies) {
      zombie->SetInitHealth(100);
      zombie->SetHealth(10);
    }
    Wait(0.7f);
    // One heal of 25 per cool-down for everyone, physicians included: 10, 35, 60. With three
    // physicians, heals that added up would give at least 60 already here.
    for (const ZombiePtr& zombie : zombies) EXPECT_EQ(zombie->Health(), 35);
    Wait(0.5f);
    for (const ZombiePtr& zombie : zombies) EXPECT_EQ(zombie->Health(), 60);
    ClearField();
  }
}

// A crowd of physicians whose heals, added up, would outpace the whole camp still falls to defenders who each
// outpace one physician, and the night ends.
TEST_F(ZombieAbilityTest, ACrowdOfPhysiciansCannotHoldANightForEver) {
  Tune("19", {"0.15", "5", "240"});
  BeginNight();
  FortifyHouse();
  StartFightWithoutZombies();
  Wait(GlobalSeconds(kStrollIntoFightTime) + 0.1f);
  const auto defenders = SurvivorManager::Instance().AllSurvivors();
  for (const auto& figure : defenders) {
    // Neither survivors nor house may fall, or the damage measured now would not hold for the
    // fight that follows.
    figure->GetHealther()->SetInitHealth(1000000);
    figure->SetHealth(1000000);
  }

  // What the camp deals in a second to one that does not heal.
  const ZombiePtr target = Loose("1", {3, 0});
  // Defence is 0 here and for the physicians below, so the rate measured carries over to them.
  target->SetDefense(0);
  target->SetInitHealth(1000000);
  target->SetHealth(1000000);
  Wait(10);
  const float campPerSecond = static_cast<float>(1000000 - target->Health()) / 10;
  Slay(target);

  // Each physician heals a third of what one defender deals: healed by the eleven others, it would regain
  // nearly four times that.
  const int health = static_cast<int>(campPerSecond / defenders.size() / 3 / (0.15f / 5));
  // Suppose a defender deals 9 a second: health becomes 9 / 3 / 0.03 = 100, one physician restores
  // 3 a second and eleven together would restore 33. The twelve stand in three rows of four.
  for (int index = 0; index < 12; ++index) {
    const ZombiePtr physician = Loose("19", {3.f + index % 4 * 0.5f, index / 4 * 0.5f - 0.5f});
    physician->SetDefense(0);
    physician->SetInitHealth(health);
    physician->SetHealth(health);
  }
  Fight().SetGenZombieFinish();
  WaitUntil([] { return !Fight().hasZombie(); }, 600, "the crowd to fall");
}

// A physician's claim on a zombie lasts its cool-down, and only a heal that gave something makes one.
TEST_F(ZombieAbilityTest, APhysiciansClaimEndsWithItsCoolDown) {
  Tune("19", {"0.25", "0.5", "240"});
  BeginEmptyNight();
  const ZombiePtr first = Pinned("19");
  // Sets the two physicians a quarter of a second apart: the first heals at about 0.5 and 1.0 s,
  // the second at about 0.75 and 1.25 s.
  Wait(0.25f);
  Pinned("19", {7, 1});
  const ZombiePtr wounded = Pinned("1", {8, 0});
  const ZombiePtr whole = Pinned("1", {8, 1});
  for (const ZombiePtr& patient : {wounded, whole}) patient->SetInitHealth(100);
  wounded->SetHealth(10);
  // At full health this one gains nothing from the first physician's heal, so no claim is laid on
  // it.
  whole->SetHealth(100);
  Wait(0.35f);
  EXPECT_EQ(wounded->Health(), 35);
  first->Controller()->Kill();
  whole->SetHealth(10);
  Wait(0.2f);
  // At 0.8 s the second physician has had its turn. The wounded one is still claimed by the first,
  // though that one is dead; the other was unclaimed and got its 25.
  EXPECT_EQ(wounded->Health(), 35);
  EXPECT_EQ(whole->Health(), 35);
  // At 1.3 s the dead physician's claim has run out, so the second one's next turn reaches both.
  Wait(0.5f);
  EXPECT_EQ(wounded->Health(), 60);
  EXPECT_EQ(whole->Health(), 60);
}

TEST_F(ZombieAbilityTest, AStunnedZombieKeepsItsSkillUntilTheStunLetsGo) {
  Tune("19", {"0.25", "0.5", "240"});
  BeginEmptyNight();
  const ZombiePtr physician = Pinned("19");
  const ZombiePtr patient = Pinned("1", {7, 2});
  patient->SetInitHealth(50);
  patient->SetHealth(10);
  // Laid on by hand under the same key that the quake hammer's stun uses.
  physician->Controller()->AddEffect("wfsk-" + physician->Id(), 1.2f,
                                     {std::make_shared<EffectVertigo>(), {}});
  Wait(1.1f);
  EXPECT_EQ(patient->Health(), 10);
  // The stun ends at 1.2 s and the heal follows by 1.3 s: the 0.5 s cool-down had run out
  // meanwhile and is not started anew.
  Wait(0.2f);
  EXPECT_EQ(patient->Health(), 22);
}

TEST_F(ZombieAbilityTest, TheBugleHastensThoseInEarshotForAWhile) {
  Tune("27", {"0.5", "1", "0.2", "260"});
  BeginEmptyNight();
  const ZombiePtr near = Pinned("2", {7, 2});
  const ZombiePtr far = Pinned("2", {7, -3.2f});
  const ZombiePtr bugler = Pinned("27");
  const float pace = Speed(*near);
  WaitUntil([&] { return bugler->Controller()->HasEffectObject("zs27"); }, 2);
  // Silenced once the haste is on, so that a second call cannot prolong it past its 1 s.
  bugler->SetIsSkillInvalid(true);
  EXPECT_FLOAT_EQ(Speed(*near), pace * 1.5f);
  EXPECT_FLOAT_EQ(Speed(*far), pace);
  Wait(1.1f);
  EXPECT_FLOAT_EQ(Speed(*near), pace);
}

TEST_F(ZombieAbilityTest, ASkillSoundsAndLetsItsZombieGoEvenWhenCutShort) {
  Tune("7", {"0.5", "1", "0.2", "150"});
  Tune("19", {"0.25", "0.2", "240"});
  Tune("20", {"1.1"});
  Tune("26", {"0.2", "0.2"});
  Tune("27", {"0.5", "1", "0.2", "260"});
  BeginEmptyNight();
  for (const char* kind : {"7", "19", "20", "26", "27"}) {
    SCOPED_TRACE(kind);
    const ZombiePtr zombie = Pinned(kind);
    WaitUntil([&] { return IsHeldBy(zombie, "skill"); }, 2);
    EXPECT_TRUE(IsPlaying(AudioId(zombie->ZombieData()->SkillAudio)));
    // Suppressed before it is interrupted, or the skill could start over and set the stop key
    // again while the wait below looks for its release.
    zombie->SetIsSkillInvalid(true);
    Interrupt(zombie);
    WaitUntil([&] { return !IsHeldBy(zombie, "skill"); }, 2);
    ClearField();
  }
}

// --- Deaths, changes and copies ---

TEST_F(ZombieAbilityTest, TheGasbagsBlastTakesAShareFromPeopleNearIt) {
  Tune("12", {"0.25", "150"});
  const Healther& survivor = *BeginFightWithSurvivorAt({6, 0}).GetHealther();
  const auto near = AddPunchbag({7, 1});
  const auto far = AddPunchbag({7, -2});
  const ZombiePtr bystander = Pinned("1", {8, 0});
  Pinned("12")->Controller()->Kill();
  Wait(1);
  // With a share of 0.25, the wound is a quarter of full health. The punchbag out of reach and the
  // zombie standing by lose nothing.
  EXPECT_EQ(Wounds(*near), 25000);
  EXPECT_EQ(Wounds(*far), 0);
  EXPECT_EQ(Wounds(*bystander), 0);
  // One who fights hand to hand may block it.
  EXPECT_THAT(Wounds(survivor), testing::AnyOf(0, survivor.FinalInitHealth() / 4));
}

TEST_F(ZombieAbilityTest, TheLumpBurstsIntoPlainZombiesOnBothSides) {
  Tune("13", {"3"});
  BeginEmptyNight();
  Pinned("13")->Controller()->Kill();
  // Three newcomers and the lump itself, which still holds index 0 in the list.
  WaitUntil([] { return Fight().Zombies().size() == 4; }, 1);
  // The newcomers land half a unit to either side of x = 7, one to the right and two to the left.
  for (const auto& [index, x] : {std::pair{1u, 7.5f}, {2u, 6.5f}, {3u, 6.5f}}) {
    const ZombiePtr zombie = Fight().Zombies()[index];
    EXPECT_EQ(zombie->DataId(), "1");
    EXPECT_NEAR(zombie->Controller()->Position().x, x, 0.2f);
    EXPECT_TRUE(IsHeldBy(zombie, "outanim"));
  }
}

TEST_F(ZombieAbilityTest, TheChangelingTurnsIntoABossOfAnotherKindOnceItIsNotSuppressed) {
  Tune("20", {"1.2"});
  BeginEmptyNight();
  const ZombiePtr changeling = Spawn("20", {10.5f, 7}, true);
  // Kept so that place and boss marker can still be checked once the changeling is dead.
  const Ref<Object> object = changeling->Controller()->Self();
  changeling->Controller()->SetStop("test", true);
  EXPECT_TRUE(Camera::View().Contains(object->Position()));
  EXPECT_FALSE(changeling->IsFight());
  Wait(2.5f);
  // It is fighting after 2.5 s, well past the 1.2 s of its parameter, and has not changed because
  // it is still suppressed.
  EXPECT_TRUE(changeling->CheckIsFight());

  changeling->SetIsSkillInvalid(false);
  // The old zombie counts as dead once the change is made, and the new one takes its place in the
  // list.
  WaitUntil([&] { return changeling->IsDead(); }, 2);
  ASSERT_EQ(Fight().Zombies().size(), 1u);
  const ZombiePtr changed = Fight().Zombies().front();
  EXPECT_NE(changed->DataId(), "20");
  EXPECT_TRUE(changed->IsBoss());
  EXPECT_LT(Distance(changed->Controller()->Position(), object->Position()), 0.1f);
  // The marker is switched off on the old object and must not linger there after the change.
  EXPECT_FALSE(object->Child(ZombieKinds::kBossMarker).IsActiveSelf());
  // Turning into another zombie is no kill, so even a boss leaves no chest.
  EXPECT_THAT(Fight().AllChests(), testing::IsEmpty());
}

TEST_F(ZombieAbilityTest, TheBigRoachShedsTwoWeakCopiesThatShedNone) {
  Tune("26", {"0.5", "0.5"});
  BeginEmptyNight();
  FortifyHouse();
  const ZombiePtr roach = Pinned("26");
  roach->SetInitHealth(101);
  roach->SetAttack(15);
  roach->SetDefense(9);
  WaitUntil([&] { return IsHeldBy(roach, "skill"); }, 1);
  // The skill under way still runs to its end, but no further one begins.
  roach->SetIsSkillInvalid(true);
  Wait(1.2f);
  // The roach and the first copy; the second comes later and makes three below.
  ASSERT_EQ(Fight().Zombies().size(), 2u);
  const ZombiePtr copy = Fight().Zombies().back();
  // Halves are rounded to the even neighbour: 50.5 gives 50, 7.5 gives 8 and 4.5 gives 4.
  EXPECT_EQ(std::tuple(copy->Health(), copy->InitHealth(), copy->Attack(), copy->Defense()),
            std::tuple(50, 50, 8, 4));
  EXPECT_NEAR(copy->Controller()->Position().x, 6, 0.1f);
  EXPECT_FALSE(copy->IsFight());

  Wait(0.6f);
  EXPECT_TRUE(copy->IsFight());
  EXPECT_TRUE(Plays(copy, "小蟑螂行走"));
  EXPECT_EQ(copy->Controller()->Self().Scale(), Vec2(1));
  // The copy's skill is freed on purpose: three seconds on there are still three zombies, so
  // copies shed none.
  copy->SetIsSkillInvalid(false);
  Wait(3);
  EXPECT_EQ(Fight().Zombies().size(), 3u);
  // The roach is pinned, so these wounds come from a copy.
  WaitUntil([] { return Wounds(*House()) > 0; }, 10);
}

TEST_F(ZombieAbilityTest, ThreeHeartsLosesOneLifeToAVolleyAndDiesTheThirdTime) {
  Tune("30", {"3"});
  BeginEmptyNight();
  const ZombiePtr giant = Pinned("30");
  for (const bool isCutShort : {false, true}) {
    // Any one of these hits would kill. The first costs a life, and the rest of the volley must
    // not take another.
    for (int pellet = 0; pellet < 4; ++pellet) giant->Controller()->OnDamage(nullptr, 100000);
    ASSERT_FALSE(giant->IsDead());
    EXPECT_FALSE(giant->IsFight());
    if (isCutShort) {
      Interrupt(giant);
      Wait(0.1f);
      Interrupt(giant);
    }
    // Left alone, the giant takes up to 2.3 s to rise. Interrupted, it has to be back within 0.2
    // s, with full health and no stop key left on it.
    WaitUntil([&] { return giant->IsFight(); }, isCutShort ? 0.2f : 2.3f);
    EXPECT_EQ(Wounds(*giant), 0);
    EXPECT_FALSE(IsHeldBy(giant, "zs30"));
  }
  // Two lives went in the loop, so this death is final.
  giant->Controller()->Kill();
  EXPECT_TRUE(giant->IsDead());
}

TEST_F(ZombieAbilityTest, SurvivorsTakeUpTheRisenGiantAgain) {
  SurvivorController& figure = BeginFightWithSurvivorAt({6.5f, 0});
  const ZombiePtr giant = Pinned("30");
  giant->Controller()->Kill();
  // Fire is allowed only after the giant has gone down, so the survivor has to pick it as a target
  // when it is up again.
  figure.SetStopAttack("test", false);
  WaitUntil([&] { return giant->IsFight(); }, 3);
  WaitUntil([&] { return Wounds(*giant) > 0; }, 1);
}

// --- Charges ---

TEST_F(ZombieAbilityTest, TheBeetleBlowsUpOnceOnTheHouseWhateverHindersIt) {
  enum Hindrance { kNone, kCutShort, kSuppressed };
  Tune("10", {"0.25", "30"});
  BeginEmptyNight();
  for (const Hindrance hindrance : {kNone, kCutShort, kSuppressed}) {
    SCOPED_TRACE(hindrance);
    // Repeated in each round, because the wounds are compared with a single blast every time.
    FortifyHouse();
    const ZombiePtr beetle = Loose("10", {2.5f, 0});
    if (hindrance == kSuppressed) {
      beetle->SetIsSkillInvalid(true);
      // Long enough to reach the house: suppressed, the beetle does not start its blast even
      // there.
      Wait(3);
      EXPECT_FALSE(IsHeldBy(beetle, "skill"));
      beetle->SetIsSkillInvalid(false);
    }
    WaitUntil([&] { return IsHeldBy(beetle, "skill"); }, 4);
    if (hindrance == kCutShort) Interrupt(beetle);
    WaitUntil([] { return !Fight().hasZombie(); }, 1.2f);
    // Exactly one quarter, the 0.25 above, whether the blast ran freely, was interrupted or had to
    // wait.
    EXPECT_EQ(Wounds(*House()), House()->FinalInitHealth() / 4);
  }
}

TEST_F(ZombieAbilityTest, TheCrowSprintsBlindsItsVictimAndDies) {
  Tune("11", {"1", "2", "320", "380"});
  BeginEmptyNight();
  const HealtherPtr victim = AddPunchbag({4, 0});
  const ZombiePtr crow = Loose("11", {8, 0});
  // Four units from its victim it still walks at its usual pace.
  EXPECT_FLOAT_EQ(Speed(*crow), crow->FinalMoveSpeed());
  WaitUntil([&] { return Plays(crow, "冲刺"); }, 2);
  EXPECT_FLOAT_EQ(Speed(*crow), 3.8f);
  WaitUntil([&] { return victim->HasFightStatus(ZhiMang); }, 3);
  // The crow outlives the strike by more than 0.5 s and is dead by 0.7 s.
  Wait(0.5f);
  EXPECT_FALSE(crow->IsDead());
  Wait(0.2f);
  EXPECT_TRUE(crow->IsDead());

  const ZombiePtr other = Pinned("1");
  // While blinded, the victim's own hits do no harm.
  other->Controller()->OnDamage(victim, 5);
  EXPECT_EQ(Wounds(*other), 0);
  victim->Controller()->OnDamage(other, 5);
  // Blindness does not shield from being hit: one hit was the crow's, the other is this one.
  EXPECT_EQ(victim->As<Punchbag>()->hits.size(), 2u);
  // With the 0.7 s above this makes 2.1 s, just past the 2 s that the blindness lasts.
  Wait(1.4f);
  EXPECT_FALSE(victim->HasFightStatus(ZhiMang));
  other->Controller()->OnDamage(victim, 5);
  EXPECT_GT(Wounds(*other), 0);
}

TEST_F(ZombieAbilityTest, TheCrowKeepsSprintingWhenABugleHasteOnItEndsSuppressedOrNot) {
  Tune("11", {"1", "2", "320", "380"});
  Tune("27", {"0.5", "0.6", "0.2", "260"});
  BeginEmptyNight();
  AddPunchbag({6, 0});
  for (const bool suppressed : {false, true}) {
    SCOPED_TRACE(suppressed);
    const ZombiePtr crow = Pinned("11", {8, 0});
    WaitUntil([&] { return Speed(*crow) == 3.8f; }, 1);
    const float stride = Stride(crow);
    const ZombiePtr bugler = Pinned("27", {8, 1});
    WaitUntil([&] { return crow->Controller()->HasEffectObject("zs27"); }, 2);
    bugler->SetIsSkillInvalid(true);
    // Haste multiplies the sprint speed, 3.8 to 5.7, instead of putting back a speed derived from
    // the walk.
    EXPECT_FLOAT_EQ(Speed(*crow), 3.8f * 1.5f);
    // The sprint's own steps quicken with the haste, and no further.
    EXPECT_FLOAT_EQ(Stride(crow), stride * 1.5f);
    // Once begun, the sprint is no skill that suppression can take back.
    crow->SetIsSkillInvalid(suppressed);
    // The end of the haste has to restore the sprint and not the walking pace, with the skill
    // suppressed as well as without.
    WaitUntil([&] { return !crow->Controller()->HasEffectObject("zs27"); }, 1);
    EXPECT_FLOAT_EQ(Speed(*crow), 3.8f);
    EXPECT_FLOAT_EQ(Stride(crow), stride);
    crow->SetIsSkillInvalid(false);
    EXPECT_FLOAT_EQ(Speed(*crow), 3.8f);
    Fight().RemoveZombie(*crow);
    Fight().RemoveZombie(*bugler);
  }
}

// A slow takes its share off the sprint and its steps, whether it was laid on before the sprint began or
// during it. Suppressed, the crow does not set out at all.
TEST_F(ZombieAbilityTest, ASlowOnTheCrowSlowsItsSprintWheneverItCame) {
  Tune("11", {"1", "2", "320", "380"});
  BeginEmptyNight();
  AddPunchbag({6, 0});
  // Lasts 60 s, so within the test it ends by being removed and not by running out.
  const auto chill = [](const ZombiePtr& crow) {
    // As a freezing weapon's hit lays it on.
    crow->AddEffectModifier("wf18", std::make_shared<EffectSpeedModifier>(0.5f), 60);
  };
  float stride = 0;
  // The unslowed pass has to come first, as it records the stride that the other two are measured
  // against.
  for (const std::string_view when : {"never", "before", "during"}) {
    SCOPED_TRACE(when);
    // Set down 6 units off the victim's line with its skill suppressed, so that a slow can be laid
    // on before any sprint.
    const ZombiePtr crow = Spawn("11", {8, 6});
    crow->Controller()->SetStop("test", true);
    if (when == "before") chill(crow);
    const float share = when == "before" ? 0.5f : 1;
    crow->Controller()->Self().SetPosition({8, 0});
    Wait(0.3f);
    // Near the victim but suppressed, it keeps to walking pace, halved if the slow is already
    // there.
    EXPECT_FLOAT_EQ(Speed(*crow), crow->FinalMoveSpeed() * share);
    crow->SetIsSkillInvalid(false);
    WaitUntil([&] { return Speed(*crow) == 3.8f * share; }, 1);
    if (when == "never") stride = Stride(crow);
    if (when == "during") chill(crow);
    EXPECT_FLOAT_EQ(Speed(*crow), 3.8f * (when == "never" ? 1 : 0.5f));
    EXPECT_FLOAT_EQ(Stride(crow), stride * (when == "never" ? 1 : 0.5f));
    crow->RemoveEffectModifier("wf18");
    // Also when the sprint began under the slow, removing it must give the full 3.8, so the slowed
    // speed may not have been stored as the sprint's own.
    EXPECT_FLOAT_EQ(Speed(*crow), 3.8f);
    EXPECT_FLOAT_EQ(Stride(crow), stride);
    Fight().RemoveZombie(*crow);
  }
}

TEST_F(ZombieAbilityTest, BloodyMaryRagesWhileASurvivorIsBelowTheThreshold) {
  Tune("14", {"0.3", "0.5", "500"});
  Healther& survivor = *BeginFightWithSurvivorAt({-6, 0}).GetHealther();
  survivor.SetInitHealth(100);
  // At exactly 100 health, the threshold of 0.3 falls on 30.
  ASSERT_EQ(survivor.FinalInitHealth(), 100);
  const ZombiePtr mary = Loose("14");
  survivor.SetHealth(29);
  Wait(0.1f);
  // She is held in place while she works herself up, and walks with the faster gait afterwards.
  EXPECT_TRUE(IsHeldBy(mary, "xxml"));
  WaitUntil([&] { return Plays(mary, "walk2"); }, 2);
  EXPECT_FLOAT_EQ(Speed(*mary), mary->FinalMoveSpeed() * 1.5f);
  EXPECT_FLOAT_EQ(mary->FinalAttackCdTime(), 0.5f);

  // 30 is the threshold itself and no longer below it, so the rage ends and both pace and attack
  // interval return.
  survivor.SetHealth(30);
  Wait(0.1f);
  EXPECT_TRUE(Plays(mary, "walk"));
  EXPECT_FLOAT_EQ(Speed(*mary), mary->FinalMoveSpeed());
  EXPECT_FLOAT_EQ(mary->FinalAttackCdTime(), mary->AttackCdTime());
}

TEST_F(ZombieAbilityTest, BloodyMarysFrenzyAndABugleHasteEachKeepTheirShareOfHerPace) {
  Tune("14", {"0.3", "0.5", "500"});
  Tune("27", {"0.5", "0.6", "0.2", "260"});
  Healther& survivor = *BeginFightWithSurvivorAt({-6, 0}).GetHealther();
  survivor.SetInitHealth(100);
  survivor.SetHealth(29);
  const ZombiePtr mary = Pinned("14");
  const float pace = mary->FinalMoveSpeed();
  Wait(0.1f);
  ASSERT_FLOAT_EQ(Speed(*mary), pace * 1.5f);

  const ZombiePtr bugler = Pinned("27", kFarField + Vec2(1, 0));
  WaitUntil([&] { return mary->Controller()->HasEffectObject("zs27"); }, 2);
  bugler->SetIsSkillInvalid(true);
  // The two shares multiply: 1.5 * 1.5 = 2.25 times her pace.
  EXPECT_FLOAT_EQ(Speed(*mary), pace * 1.5f * 1.5f);
  survivor.SetHealth(30);
  Wait(0.1f);
  // The frenzy ends first and must take away just its own share, leaving the haste; further down
  // the haste ends while the frenzy goes on.
  EXPECT_FLOAT_EQ(Speed(*mary), pace * 1.5f);
  survivor.SetHealth(29);
  Wait(0.1f);
  EXPECT_FLOAT_EQ(Speed(*mary), pace * 1.5f * 1.5f);
  WaitUntil([&] { return !mary->Controller()->HasEffectObject("zs27"); }, 1);
  EXPECT_FLOAT_EQ(Speed(*mary), pace * 1.5f);
}

TEST_F(ZombieAbilityTest, ThePlayerMayLeaveInThePuddleAndUnderATaunt) {
  // Puddle and taunt are given 6 s, so both are still at work when the scene is left.
  Tune("7", {"0.5", "6", "0.2", "150"});
  Tune("15", {"6", "0.2", "300"});
  const HealtherPtr survivor = BeginFightWithSurvivorAt(kFarField).GetHealther();
  Pinned("7");
  Pinned("15", {8, 0});
  WaitUntil([&] { return survivor->HasFightStatus(JianSu) && survivor->HasFightStatus(CaoFeng); }, 2);
  Scene().Load("Enter");
  // The fight manager is gone once the night has been torn down, which has to succeed with both
  // effects still on the survivor.
  WaitUntil([] { return !FightManager::Instance(); }, 2);
}

}  // namespace
}  // namespace velkaro
