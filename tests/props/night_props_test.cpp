/*
 * Uses the night props in a running fight and checks what each does to zombies, survivor, house or
 * field, and how it ends. A test first writes short durations and strengths into TbProp, then
 * enters a fight without zombies, spawns its own targets and starts the prop. The waits are chosen
 * to fall just before or just after the moment when an effect should end, so a changed parameter
 * needs changed waits. Objects are held by Ref, which turns false once the object is gone, and
 * that is how the tests see an effect clear itself away.
 */
#include "combat/effects/effect_manager.h"
#include "combat/healther_move.h"
#include "config/tables.h"
#include "engine/anim/skeleton.h"
#include "engine/nav/nav_mesh.h"
#include "engine/scene/scene.h"
#include "night/decoys/dummy_controller.h"
#include "night/decoys/zombie_dummy_controller.h"
#include "night/field/fight_data.h"
#include "night/zombies/zombie_inst.h"
#include "rules/damage_context.h"
#include "skills/props/fang_hu_zao_effect.h"
#include "skills/props/prop_effects.h"
#include "skills/props/yi_zhi_ji_effect.h"
#include "support/sounds.h"
#include "ui/night/night_fixture.h"

namespace velkaro {
namespace {

constexpr Vec2 kOutside{8, 0};

class NightPropEffectsTest : public NightScreenTest {
 protected:
  // Cells are written as text, as they stand in the table, so a number is passed as "2" or "0.5".
  static void SetProp(PropId prop, std::string_view column, std::string_view value) {
    TablesUtil::SetCell("TbProp", prop.Key(), column, std::string(value));
  }
  // Starts the effect straight from the table row, without the warehouse or the night screen's
  // buttons.
  static void Use(PropId prop) { StartPropEffect(Tables().TbProp[prop]); }

  // The survivor neither strikes nor blocks, so that only the case decides what is dealt.
  void EnterStillNight() {
    EnterCamp();
    BeginNight();
    StartFightWithoutZombies();
    Survivor().Controller()->SetStop("test", true);
    Survivor().SetIsSkillInvalid(true);
  }
  // The target stays where it is put, under a stop with a key of its own, "test", beside the
  // "frozen" key that IsFrozen looks for. With 500 health a loss is easy to work out: a share of
  // 0.2 takes 100.
  ZombiePtr SpawnStill(Vec2 position, bool isBoss = false) {
    ZombiePtr zombie = SpawnZombie(kPlainZombie.Key(), position, isBoss);
    zombie->SetInitHealth(500);
    zombie->SetHealth(500);
    zombie->Controller()->SetStop("test", true);
    return zombie;
  }

  // Deals a normal attack without an attacker and returns the health lost. Defence counts here, so
  // the loss can be smaller than the attack.
  static int LossToAttack(Healther& unit, float attack = 20) {
    const int before = unit.Health();
    unit.Controller()->OnDamage(nullptr, attack);
    return before - unit.Health();
  }
  // Deals 7 points by a DamageContext, the way that is not a normal attack. The unit must be owned
  // by a shared_ptr, or shared_from_this throws.
  static int LossToSkill(Healther& unit) {
    const int before = unit.Health();
    unit.Controller()->OnDamage(DamageContext(nullptr, unit.shared_from_this(), 7));
    return before - unit.Health();
  }
  static bool IsFrozen(const Healther& unit) { return unit.Controller()->StopMoveKeys().contains("frozen"); }
  static float ScaleOf(const Healther& unit) { return unit.Controller()->Self().Scale().x; }
  // The result is false when the field has no object of that name.
  static Ref<Object> OnField(std::string_view name) { return FightData::Instance().Self().Find(name); }
};

TEST_F(NightPropEffectsTest, TheFreezerIsUsedByTapsHoldsLatecomersAndStartsAfreshWhenUsedAgain) {
  SetProp(kFlashFreezer, "Param0", "2");
  Camp().Warehouse().AddItem(InventoryItem::GetNewPropItem(kFlashFreezer.Key()), 1);
  EnterQuietFight();
  Survivor().Controller()->SetStop("test", true);
  const ZombiePtr early = SpawnStill(kOutside);
  // This first use goes through the item list and the use button, unlike the second one below, so
  // the tapped path is covered too.
  TapAndSettle(On("PropList/Viewport/Content/#0"));
  Tap(On("PropUse/Mask/Content/UseBtn"));
  EXPECT_TRUE(IsFrozen(*early));

  // This zombie is not stopped by the test, so only the freeze can keep it at its starting place.
  const ZombiePtr late = SpawnZombie(kPlainZombie.Key(), -kOutside);
  Wait(1);
  Use(kFlashFreezer);
  // The freeze lasts 2 seconds. This moment is 2.8 seconds after the first use but 1.8 after the
  // second, so a zombie still in place proves that the time started afresh. The next 0.3 seconds
  // pass the second end.
  Wait(1.8f);
  EXPECT_LT(Distance(late->Controller()->Position(), -kOutside), 0.1f);
  Wait(0.3f);
  EXPECT_FALSE(IsFrozen(*early) || IsFrozen(*late));
}

TEST_F(NightPropEffectsTest, TheDomeAbsorbsEveryHitUntilItSinks) {
  SetProp(kShieldDome, "Param0", "2");
  EnterStillNight();
  BuildController& plot = Plot(kMainHouse);
  Healther& house = *plot.GetHealther();
  Use(kShieldDome);
  // Losses are never negative here, so a sum of 0 means that neither the attack nor the skill got
  // through.
  EXPECT_EQ(LossToAttack(house) + LossToSkill(house), 0);

  Wait(1);
  const Ref<Skeleton> dome =
      plot.GetEffectComponent<FangHuZaoEffectAnim>()->Self().TryGetInChildren<Skeleton>();
  // The first hit starts the shudder and the second comes while it plays. The same animation entry
  // must still be current, which shows that a hit does not restart it.
  LossToSkill(house);
  const AnimationEntryPtr shudder = dome->Current();
  LossToSkill(house);
  EXPECT_EQ(shudder->Name(), "affected");
  EXPECT_EQ(dome->Current(), shudder);

  // Now 2.1 seconds have passed of a dome set to 2. Its skeleton is gone, a separate object on the
  // field plays "off", and the house takes the full 7 points again.
  Wait(1.1f);
  EXPECT_FALSE(dome);
  EXPECT_TRUE(OnField("防护罩_SkeletonData")->Get<Skeleton>().IsPlaying("off"));
  EXPECT_EQ(LossToSkill(house), 7);
}

TEST_F(NightPropEffectsTest, SuppressionEndsWithItsLastHolder) {
  SetProp(kSuppressantGas, "Param0", "1");
  EnterStillNight();
  // The gas is first used with no zombie present, then again once two are there.
  Use(kSuppressantGas);
  const ZombiePtr gassed = SpawnStill(kOutside);
  const ZombiePtr darted = SpawnStill(-kOutside);
  // The dart holds for 2 seconds and the gas for 1, so this zombie has two holders that end at
  // different times.
  darted->Controller()->AddEffect("dart", 2, {std::make_shared<YiZhiJiEffect>(), {}});
  Use(kSuppressantGas);
  EXPECT_TRUE(gassed->IsSkillInvalid());

  // The gas has ended for both. One zombie is free, while the other stays suppressed by its dart
  // and keeps the dart's figure.
  Wait(1.1f);
  EXPECT_FALSE(gassed->IsSkillInvalid());
  EXPECT_TRUE(darted->IsSkillInvalid() && darted->Controller()->HasEffectObject("YiZhi"));
  gassed->Controller()->AddEffect("dart", 5, {std::make_shared<YiZhiJiEffect>(), {}});
  // At 2.6 seconds the first dart is over, but the dart of 5 seconds put on at 1.1 is still at
  // work. An Effect node without children shows that gas and dart both took their figures away.
  Wait(1.5f);
  EXPECT_TRUE(gassed->Controller()->HasEffectObject("YiZhi"));
  EXPECT_FALSE(darted->IsSkillInvalid());
  EXPECT_EQ(darted->Controller()->Child("Effect").ChildCount(), 0);
}

TEST_F(NightPropEffectsTest, TheSprayStopsOnlyNormalAttacksOnItsWearerAndEndsEvenWithoutItsFumes) {
  SetProp(kHazmatSpray, "Param0", "1");
  EnterStillNight();
  const ZombiePtr zombie = SpawnStill(kOutside);
  Use(kHazmatSpray);
  EXPECT_TRUE(Survivor().Controller()->HasEffectObject("PengWu"));
  EXPECT_EQ(LossToAttack(Survivor()), 0);
  // A skill's damage passes the spray in full, in contrast to the attack just before it.
  EXPECT_EQ(LossToSkill(Survivor()), 7);
  // The survivor's own attack still hurts the zombie, so the spray protects its wearer and does
  // not stop attacks in general.
  zombie->Controller()->OnDamage(Survivor().shared_from_this(), 20);
  EXPECT_LT(zombie->Health(), 500);

  // The fumes are removed before their time. The protection must still end after its 1 second
  // instead of staying on because its figure is missing.
  Survivor().Controller()->ClearEffect();
  Wait(1.1f);
  EXPECT_GT(LossToAttack(Survivor()), 0);
}

TEST_F(NightPropEffectsTest, TheNetBarsTheWayUntilItFallsOrTheNightEnds) {
  SetProp(kBarrierNet, "Param0", "1");
  EnterStillNight();
  // The way counts as open when the path found from outside ends within half a unit of the point
  // inside. A barred way gives a path that stops short.
  const auto isOpen = [] {
    const Vec2 inside(2, -1);
    return Distance(Navigation().FindPath(kOutside, inside).back(), inside) < 0.5f;
  };
  Use(kBarrierNet);
  // The net stands for 1 second: the way is barred at 0.9 and open at 1.1. Its object is looked
  // for later, at 2.2, when it must be gone.
  Wait(0.9f);
  EXPECT_FALSE(isOpen());
  Wait(0.2f);
  EXPECT_TRUE(isOpen());
  Wait(1.1f);
  EXPECT_FALSE(OnField("Prop18"));

  // With 60 seconds on the clock, only the coming of morning can open the way in this second part.
  SetProp(kBarrierNet, "Param0", "60");
  Use(kBarrierNet);
  Frames(2);
  BeginMorning();
  EXPECT_TRUE(isOpen());
}

TEST_F(NightPropEffectsTest, TheFireBurnsAShareOfEachZombieInTheFenceAndSparesTheBuildings) {
  SetProp(kPetrolBarrel, "Param0", "0.2");
  EnterStillNight();
  // The two zombies stand on either side of the fence's edge, 0.6 apart.
  const ZombiePtr inside = SpawnStill({3.9f, 1});
  const ZombiePtr outside = SpawnStill({4.5f, 1});
  // Such a defence would swallow a normal attack. The fire must still take its share of 0.2, which
  // is 100 of 500.
  inside->SetDefense(1000);
  const int survivorHealth = Survivor().Health();
  Use(kPetrolBarrel);
  // Half a second in, the flames are laid out but have not hurt yet.
  Wait(0.5f);
  EXPECT_EQ(inside->Health(), 500);
  EXPECT_GT(OnField("Prop19")->ChildCount(), 100);
  for (const Ref<Object>& tile : OnField("Prop19")->Children()) {
    EXPECT_FALSE(Plot(kMainHouse).Body()->Bounds().Contains(tile->Position()));
  }

  Wait(1.3f);
  EXPECT_EQ(inside->Health(), 400);
  EXPECT_EQ(outside->Health(), 500);
  EXPECT_EQ(Survivor().Health(), survivorHealth);
  EXPECT_FALSE(OnField("Prop19"));
}

TEST_F(NightPropEffectsTest, TheRayShrinksAndWeakensAndASecondNeverLeavesAZombieOversized) {
  SetProp(kShrinkRay, "Param1", "1");
  SetProp(kShrinkRay, "Param2", "0.5");
  EnterStillNight();
  const ZombiePtr plain = SpawnStill(kOutside);
  const ZombiePtr boss = SpawnStill(-kOutside, true);
  plain->SetDefense(50);
  // Measured before any ray, with an attack of 60 against a defence of 50, as the yardstick for
  // the weakened and the restored state.
  const int usualLoss = LossToAttack(*plain, 60);

  // The second ray comes early in the shrink, and then in its last moments.
  for (const float pause : {0.1f, 0.7f}) {
    Use(kShrinkRay);
    Frames(1);
    EXPECT_TRUE(IsPlaying(AudioId(Tables().TbProp[kShrinkRay].UseAudio)));
    Wait(0.5f);
    // The plain zombie goes from 1 to 0.5 and the boss from its usual 2 to 1.
    EXPECT_EQ(ScaleOf(*plain), 0.5f);
    EXPECT_EQ(ScaleOf(*boss), 1);
    EXPECT_GT(LossToAttack(*plain, 60), usualLoss);
    Wait(pause);
    Use(kShrinkRay);
    // If two rays each undid a shrink that happened once, the plain zombie would end at 2 and the
    // boss at 4. The exact sizes and the usual loss rule that out.
    Wait(2);
    EXPECT_EQ(ScaleOf(*plain), 1);
    EXPECT_EQ(ScaleOf(*boss), 2);
    EXPECT_EQ(LossToAttack(*plain, 60), usualLoss);
  }
}

TEST_F(NightPropEffectsTest, AShrunkZombieThatCheatsDeathStillGrowsBack) {
  SetProp(kShrinkRay, "Param1", "1");
  SetProp(kShrinkRay, "Param2", "0.5");
  EnterStillNight();
  const ZombiePtr threeHearts = SpawnZombie("30", kOutside);
  threeHearts->Controller()->SetStop("test", true);
  Use(kShrinkRay);
  Wait(0.5f);
  // This zombie survives the kill. The assertion makes sure of it, since the sizes below would
  // mean nothing for a dead one.
  threeHearts->Controller()->Kill();
  Wait(0.5f);
  ASSERT_FALSE(threeHearts->IsDead());
  EXPECT_EQ(ScaleOf(*threeHearts), 0.5f);
  // The ray was used 2 seconds ago, so the shrink of 1 second and the growing back are both over.
  Wait(1);
  EXPECT_EQ(ScaleOf(*threeHearts), 1);
}

TEST_F(NightPropEffectsTest, ARayThatShrankNothingDoesNotMakeTheNextOneEnlarge) {
  SetProp(kShrinkRay, "Param1", "1");
  SetProp(kShrinkRay, "Param2", "0.5");
  EnterStillNight();
  const ZombiePtr zombie = SpawnStill(kOutside);
  // Each comes in the last moments of the one before.
  for (int ray = 0; ray < 3; ++ray) {
    Use(kShrinkRay);
    Wait(1.2f);
  }
  Wait(1);
  EXPECT_EQ(ScaleOf(*zombie), 1);
}

TEST_F(NightPropEffectsTest, DecoysCopyALivingSurvivorDrawBitesAndVanishWhenKilled) {
  EnterStillNight();
  // A dead survivor has nothing to copy, so the kit sets up no decoys.
  Survivor().SetIsDead(true);
  Use(kScarecrowKit);
  EXPECT_TRUE(Fight().DummyHealthers().empty());

  Survivor().SetIsDead(false);
  // An odd health value shows that a decoy takes the survivor's present health both as its health
  // and as its maximum.
  Survivor().SetHealth(77);
  Use(kScarecrowKit);
  ASSERT_EQ(Fight().DummyHealthers().size(), 3u);
  const HealtherPtr decoy = Fight().DummyHealthers().front();
  EXPECT_EQ(std::tuple(decoy->Attack(), decoy->Defense(), decoy->Health(), decoy->InitHealth()),
            std::tuple(Survivor().Attack(), Survivor().Defense(), 77, 77));

  decoy->Controller()->Self().SetPosition(kOutside);
  SpawnZombie(kPlainZombie.Key(), kOutside + Vec2(1.2f, 0));
  WaitUntil([&] { return decoy->Health() < 77; }, 6, "a bite");
  EXPECT_TRUE(decoy->Controller()->SkeletonAnimation()->IsPlaying("受击"));
  const Ref<Object> figure = decoy->Controller()->Self();
  decoy->Controller()->Kill();
  // A killed decoy stays in the list for a while, so code that walks the list can meet dead ones.
  // After 1.5 seconds both the entry and the figure are gone.
  EXPECT_EQ(Fight().DummyHealthers().size(), 3u);
  Wait(1.5f);
  EXPECT_EQ(Fight().DummyHealthers().size(), 2u);
  EXPECT_FALSE(figure);
}

TEST_F(NightPropEffectsTest, ARaisedZombieIsWeakerHuntsItsOwnKindAndDiesUnnoticed) {
  EnterStillNight();
  const ZombiePtr quarry = SpawnStill({7, 2});
  const Ref<ZombieDummyController> raised = ZombieDummyController::Raise({5, 0}, 3, 0.5f);
  // An ordinary zombie made with the same 3 serves as the measure. The raised one was given 0.5
  // and must have half of each value.
  const ZombieInst whole(Tables().TbZombie[kPlainZombie], 3, false);
  const HealtherPtr unit = raised->GetHealther();
  EXPECT_EQ(
      std::tuple(unit->Health(), unit->InitHealth(), unit->Attack(), unit->Defense()),
      std::tuple(whole.InitHealth() / 2, whole.InitHealth() / 2, whole.Attack() / 2, whole.Defense() / 2));
  // Only the quarry is counted: a raised zombie does not join the list of enemies.
  EXPECT_EQ(Fight().Zombies().size(), 1u);

  WaitUntil([&] { return quarry->Health() < 500; }, 20, "a bite");
  raised->Kill();
  Wait(1.2f);
  EXPECT_FALSE(raised);
  EXPECT_TRUE(Fight().AllChests().empty());
}

TEST_F(NightPropEffectsTest, ThePlayerCanLeaveWhileEveryPropIsAtWork) {
  EnterStillNight();
  SpawnStill(kOutside);
  ZombieDummyController::Raise({7.5f, 0}, 1, 1);
  for (const PropId prop : {kFlashFreezer, kShieldDome, kSuppressantGas, kHazmatSpray, kScarecrowKit,
                            kBarrierNet, kPetrolBarrel, kShrinkRay}) {
    Use(prop);
  }
  // The effects are left while they are still running. The second spent in the camp afterwards
  // gives any timer that outlived the field time to go off.
  Wait(0.2f);
  EnterCamp();
  Wait(1);
  EXPECT_FALSE(OnField("防护罩_SkeletonData"));
}

}  // namespace
}  // namespace velkaro
