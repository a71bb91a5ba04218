/*
 * Arms survivors, places zombies around them and measures what an attack does: whom it picks, when
 * it lands, how much it wounds and how skills change it. In the firing tests fire is withheld
 * while the targets are placed and then released, so the moment of the first attack is known.
 * Later looks are timed from the cool-down or a bullet's speed, and read the wounds and the
 * bullets still in flight. Two tests launch a bullet by hand instead, to follow its flight apart
 * from the attack that would have made it.
 */
#include <typeindex>

#include "combat/healther_attack_ai.h"
#include "combat/skills/jin_zhan_skill_handler.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "night/field/fight_data.h"
#include "night/survivors/survivor_base_move.h"
#include "night/weapon_bullet.h"
#include "rules/float_numeric.h"
#include "rules/game_utils.h"
#include "rules/healther_skill_factory.h"
#include "skills/mutations/mutation_skill_handlers.h"
#include "skills/weapons/quake_hammer.h"
#include "skills/weapons/stat_features.h"
#include "survivor_fixture.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class SurvivorAttacks : public SurvivorTest {
 protected:
  static std::vector<Ref<WeaponBullet>> Bullets() {
    return FightData::Instance().Self().AllInChildren<WeaponBullet>();
  }
  static int DamageOf(float attack) { return RoundToInt(GameUtils::CalDamage(attack, 0)); }

  // Survivor 0 is pinned with attacks withheld until OpenFire lifts the stop named "test". Weapons
  // and recruits have to be in place before this call where they should count from the start of
  // the fight, and targets go in between this call and OpenFire.
  void EnterFightHoldingFire() {
    EnterFight();
    Pin(0, kField, false);
  }
  // The first attack comes within this call.
  void OpenFire() {
    // The frames let zombies placed just before be noticed, so that lifting the stop finds a
    // target at once.
    Frames(3);
    Figure().SetStopAttack("test", false);
  }
  // The bullet has neither target nor damage until SetFromTo, so options such as SetBounce are set
  // before that call.
  static WeaponBullet& NewBullet() {
    return WeaponBullet::Create(Template::Load("Prefabs/Game/Weapon/WeaponBullet"), kField);
  }
};

// `bullets` is the number in flight right after the first attack, which is 0 for a hand-to-hand
// blow. An empty `weapon` stands for bare hands.
struct WeaponCase {
  WeaponId weapon;
  std::string_view animation;
  size_t bullets;
};

class EachWeapon : public SurvivorAttacks, public testing::WithParamInterface<WeaponCase> {
 protected:
  // The survivor may already hold a weapon, so the empty case has to take it away and not merely
  // skip Arm.
  static void TakeWeapon() {
    if (GetParam().weapon.IsEmpty()) return Person()->SetWeapon(nullptr);
    Arm(GetParam().weapon);
  }
};

// The looks fall just before an attack is due. With a cool-down of 1 second, attacks come at 0 and
// 1 and the looks at 0.9 and 1.9, so the first sees one hit and the second sees two. The exact
// doubling also needs each hit to deal the same damage.
TEST_P(EachWeapon, DealsTheSurvivorsAttackOnceForEachCoolDown) {
  TakeWeapon();
  EnterFightHoldingFire();
  const ZombiePtr zombie = PutTarget(kField + Vec2(0.6f, 0));
  OpenFire();
  EXPECT_EQ(Anim(), GetParam().animation);
  EXPECT_EQ(Bullets().size(), GetParam().bullets);

  const float coolDown = Person()->FinalAttackCdTime();
  Wait(coolDown - 0.1f);
  const int first = Wounds(zombie);
  EXPECT_NEAR(first, DamageOf(Person()->FinalAttack()), 5);
  EXPECT_TRUE(Bullets().empty());
  Wait(coolDown);
  EXPECT_EQ(Wounds(zombie), 2 * first);

  // The zombie is taken out of reach just before the third attack is due. Two more cool-downs
  // without a new wound show that attacks stop with the target gone.
  zombie->Controller()->Self().SetPosition({-8, 0});
  Wait(2 * coolDown);
  EXPECT_EQ(Wounds(zombie), 2 * first);
}

TEST_P(EachWeapon, FacesTheTargetForTheAttackAndThenTheWayAgain) {
  TakeWeapon();
  EnterFightHoldingFire();
  // Movement asks for left while the target stands to the right, so the two wishes disagree and
  // the check can tell which one wins.
  Figure().SetRotate(RotatePriority::Move, true);
  PutTarget(kField + Vec2(0.6f, 0));
  OpenFire();
  EXPECT_FALSE(Figure().IsRotateLeft());

  // Without the stop a new attack could turn the figure to the target again before its facing is
  // looked at.
  Figure().SetStopAttack("test", true);
  WaitUntil([] { return !Figure().IsPlayingTempAnim(); }, 5);
  EXPECT_TRUE(Figure().IsRotateLeft());
}

INSTANTIATE_TEST_SUITE_P(Survivors, EachWeapon,
                         testing::Values(WeaponCase{{}, "Melee attack", 0},
                                         WeaponCase{kMachete, "Melee attack", 0},
                                         WeaponCase{kPistol, "Remote attack2", 1},
                                         WeaponCase{kCrossbow, "Remote attack", 1},
                                         WeaponCase{kShotgun, "霰弹射击", 5}));

// Its own skill first, then the block of a hand-to-hand weapon, then the weapon's feature.
TEST_F(SurvivorAttacks, EachFighterBearsTheSkillsOfItsMutationAndWeaponInTheirOrder) {
  Recruit(kDoctorRole);
  Recruit(kDoctorRole);
  Person(0)->SetShengHua({static_cast<int>(MutationId::kVampire), 1});
  Arm(kMachete, FeatureId::kQuakeHammer, 0);
  Arm(kPistol, FeatureId::kHeavyHitter, 1);
  Arm(kMachete, {}, 2);
  EnterFight();
  using Kind = std::type_index;
  // Dereferencing inside typeid gives the handler's dynamic type, so the list compares the
  // concrete classes in the order they are held.
  const auto kinds = [](size_t index) {
    std::vector<Kind> found;
    for (const auto& skill : Person(index)->SkillHandlers) found.emplace_back(typeid(*skill));
    return found;
  };
  // A fighter without a mutation still has an empty handler in the first place, whereas a missing
  // feature leaves no entry. That is why the plain machete gives two entries and the pistol, which
  // has no block, gives two as well.
  const Kind none = typeid(EmptyHealtherSkillHandler), melee = typeid(JinZhanSkillHandler);
  EXPECT_THAT(kinds(0), ElementsAre(Kind(typeid(XiXueSkillHandler)), melee,
                                    Kind(typeid(Id7WeaponFeatureSkillHandler))));
  EXPECT_THAT(kinds(1), ElementsAre(none, Kind(typeid(Id2WeaponFeatureSkillHandler))));
  EXPECT_THAT(kinds(2), ElementsAre(none, melee));
}

TEST_F(SurvivorAttacks, ADyingBossHoldsTheAttackBackOnlyUntilItIsGone) {
  Arm(kPistol);
  EnterFightHoldingFire();
  PutTarget(-kField);  // the one that is walked to, out of reach
  Frames(3);
  const ZombiePtr boss = PutTarget(kField + Vec2(1, 0), true);
  const ZombiePtr other = PutTarget(kField + Vec2(0, 1));
  Frames(3);
  boss->Controller()->Kill();
  OpenFire();
  // An attack that is still ready has not been spent: the dying boss is picked ahead of `other`,
  // which stands in reach, and no shot is wasted on it.
  ASSERT_TRUE(Figure().AttackAI()->IsAttackReady());

  WaitUntil([&] { return !boss->Controller(); }, 5);
  Wait(0.5f);
  EXPECT_GT(Wounds(other), 0);
}

TEST_F(SurvivorAttacks, TheZombieThatIsWalkedToIsHitBeforeABoss) {
  Arm(kPistol);
  EnterFightHoldingFire();
  const ZombiePtr quarry = PutTarget(kField + Vec2(2, 0));
  // The quarry has to become the movement's target before the boss appears, or the boss might be
  // the one walked to.
  Frames(3);
  const ZombiePtr boss = PutTarget(kField + Vec2(0, 1), true);
  OpenFire();
  Wait(0.5f);
  EXPECT_GT(Wounds(quarry), 0);
  EXPECT_EQ(Wounds(boss), 0);
}

TEST_F(SurvivorAttacks, PelletsFanOutAndEachHitsTheFirstZombieOnItsLineAtOnce) {
  Arm(kShotgun);
  EnterFightHoldingFire();
  const ZombiePtr front = PutTarget(kField + Vec2(1.8f, 0));
  Frames(3);
  const ZombiePtr behind = PutTarget(kField + Vec2(2.3f, 0));
  OpenFire();
  std::vector<float> angles;
  for (const auto& pellet : Bullets()) angles.push_back(pellet->Self().Rotation());
  const auto about = [](float angle) { return FloatNear(angle, 1); };
  // The fan starts in the middle and widens by 10 degrees to alternate sides. The angles are read
  // before another frame passes, while the middle pellet is still listed although it has already
  // hit.
  EXPECT_THAT(angles, ElementsAre(about(0), about(10), about(-10), about(20), about(-20)));
  // Five pellets share the attack, so one hit is a fifth of it. A second pellet striking the same
  // zombie would double the figure.
  EXPECT_NEAR(Wounds(front), DamageOf(Person()->FinalAttack() / 5), 1);
  EXPECT_EQ(Wounds(behind), 0);
  Frames();
  EXPECT_EQ(Bullets().size(), 4u);
}

TEST_F(SurvivorAttacks, TheFrostSprayTakesThePlaceOfThePelletsAndTheGravecallerFlashes) {
  Recruit(kDoctorRole);
  Arm(kShotgun, FeatureId::kColdSnap, 0);
  Arm(kMachete, FeatureId::kGravecaller, 1);
  EnterFightHoldingFire();
  // The machete bearer stands 0.7 from the zombie, while the shooter has it 2 units straight
  // above.
  Pin(1, kField + Vec2(0.7f, 2));
  PutTarget(kField + Vec2(0, 2));
  OpenFire();
  for (const auto& pellet : Bullets()) EXPECT_FALSE(pellet->Get<Sprite>().IsEnabled());
  EXPECT_NEAR(Figure().Child("Effect/冰雾喷射_SkeletonData").Rotation(), -90, 2);
  Wait(0.2f);
  EXPECT_GT(Figure(1).Get<Sprite>("Skin/DaoGuang").Alpha(), 0.5f);
}

TEST_F(SurvivorAttacks, SkillsDressUpTheShotOrReplaceIt) {
  // Each hook leaves a mark that can be seen from outside. OnFire gives true for the second shot
  // alone, which tells the attack that the skill has dealt with it and no bullet is needed.
  struct Showy : HealtherSkillHandler {
    std::string OnCreateBulletTemplate(HealtherController&) override {
      return "Prefabs/Game/Weapon/WeaponBullet8";
    }
    std::string AttackAnim(HealtherController&) override { return "Melee attack2"; }
    void OnModifyBulletFlySpeed(HealtherController&, FloatNumeric& speed) override { speed.SetBase(1); }
    bool OnFire(HealtherController&, Healther&, Healther&) override { return ++shots == 2; }
    int shots = 0;
  };
  // The registration comes before Arm and the fight, so that the handler made for this feature is
  // a Showy.
  HealtherSkillFactory::RegisterFeature<Showy>(FeatureId::kAccelerator);
  Arm(kPistol, FeatureId::kAccelerator);
  EnterFightHoldingFire();
  PutTarget(kField + Vec2(3, 0));
  OpenFire();
  EXPECT_EQ(Bullets().at(0)->Self().Name(), "WeaponBullet8");
  EXPECT_EQ(Anim(), "Melee attack2");

  Wait(Person()->FinalAttackCdTime() + 0.05f);
  EXPECT_EQ(Anim(), "Melee attack2");
  ASSERT_EQ(Bullets().size(), 1u);
  // At 1 unit a second the distance flown equals the time passed. The extra 0.05 seconds of
  // waiting stays within the tolerance of 0.1.
  EXPECT_NEAR(Bullets()[0]->Self().Position().x, kField.x + Person()->FinalAttackCdTime(), 0.1f);

  // Suppressed skills have no say, and the circle follows the weapon.
  Person()->SetIsSkillInvalid(true);
  // The third attack is about 0.4 seconds old at this look. At Showy's speed its bullet would be
  // only 0.4 units out and would make a second one in the list.
  Wait(Person()->FinalAttackCdTime() + 0.35f);
  EXPECT_EQ(Bullets().size(), 1u);
  Person()->SetWeapon(nullptr);
  EXPECT_LT(Figure().Get<Collider>("AttackAI").Radius(), 1);
}

TEST_F(SurvivorAttacks, ABulletJumpsOnWithLessDamageEvenWhenItsShooterIsGone) {
  EnterFightHoldingFire();
  const ZombiePtr first = PutTarget(kField + Vec2(2, 0));
  const ZombiePtr second = PutTarget(kField + Vec2(2, 1));
  // A dying zombie halfway between the two would be the nearest to jump to, so it shows that the
  // jump passes over the dead.
  PutTarget(kField + Vec2(2, 0.5f))->Controller()->Kill();
  WeaponBullet& bullet = NewBullet();
  bullet.SetIsDirectDamage();
  bullet.SetBounce(2, 1.5f, 0.3f);
  bullet.SetFromTo(Person(), first, 0, nullptr, 1000);
  Figure().Self().Destroy();

  // With no speed of its own it makes 4 units a second.
  Wait(0.45f);
  EXPECT_EQ(Wounds(first), 0);
  Wait(0.1f);
  EXPECT_EQ(Wounds(first), 1000);
  Wait(0.6f);
  // The jumps of 1 unit take a quarter of a second each. The first leaves 70 percent of 1000,
  // which is 700 for the second zombie; the next leaves 490 and returns to the first, giving 1000
  // + 490 = 1490.
  EXPECT_NEAR(Wounds(second), 700, 1);
  EXPECT_NEAR(Wounds(first), 1490, 1);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(SurvivorAttacks, AHarpoonFliesOnPastItsTargetWhichMayHaveLeftTheField) {
  Arm(kCrossbow, FeatureId::kHarpoon);
  EnterFightHoldingFire();
  const ZombiePtr zombie = PutTarget(kField + Vec2(0, 1));
  const Ref<WeaponBullet> bullet = NewBullet();
  bullet->SetFromTo(Person(), zombie, 2, Person()->Weapon());
  Fight().RemoveZombie(*zombie);
  Vec2 last{0};
  // The reference turns empty when the bullet is destroyed, so `last` keeps the final position
  // seen before that. The tolerance allows for the travel of the last frame.
  WaitUntil([&] {
    if (bullet) last = bullet->Self().Position();
    return !bullet;
  });
  EXPECT_NEAR(last.y, 1 + GameUtils::ConvertPxToUnit(Person()->Weapon()->FeatureInst.LevelParam()), 0.1f);
  EXPECT_EQ(Wounds(zombie), 0);
}

}  // namespace
}  // namespace velkaro
