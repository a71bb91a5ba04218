/*
 * Covers effects kept under a key on one unit, effects that `EffectManager` spreads over a group,
 * and the shock that makes a survivor drop a weapon. `Noted` writes starts and ends into the
 * unit's journal, and `Wait` moves time past the moments when timers run out. Some removals are
 * silent, so a missing "off" entry is part of what is checked.
 */
#include "camp/game_manager.h"
#include "camp/items/warehouse.h"
#include "combat/arena.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/effect_remove_weapon_modifier.h"
#include "combat/effects/effect_vertigo.h"
#include "combat/effects/target_providers.h"
#include "config/tables.h"
#include "night/zombies/zombie_inst.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes its start and end into the journal of the unit.
struct Noted : EffectInterceptor {
  // Works on units made by `Stand`, since it looks up a `DollController`.
  void OnEffect(const EffectTag& tag, HealtherController& unit) override {
    unit.Get<DollController>().journal.push_back("on " + tag.data);
  }
  void OnRemoveEffect(const EffectTag& tag, HealtherController& unit) override {
    unit.Get<DollController>().journal.push_back("off " + tag.data);
  }
};

class EffectsTest : public ArenaTest {
 protected:
  DollController& Spawn() {
    auto& zombie = Stand(std::make_shared<ZombieInst>(Tables().TbZombie[kPlainZombie], 1, false));
    // The announcement is what lets a running group effect take in a newcomer, so the unit must
    // stand first.
    Game().NotifyNightNewHealther(*zombie.GetHealther());
    return zombie;
  }
  void StartOnGroup(HealtherType type, bool takesNew, float duration, std::string note) {
    // The key is fixed, so a second start replaces the effect that is still running.
    EffectManager::Instance().AddEffect("prop", std::make_shared<TypeRangeTargetProvider>(type, takesNew),
                                        _noted, duration, std::move(note));
  }

  std::shared_ptr<Noted> _noted = std::make_shared<Noted>();
};

TEST_F(EffectsTest, AnEffectUnderATakenKeyReplacesTheOldOneAndItsTime) {
  auto& unit = Stand();
  unit.AddEffect("key", 1, {_noted, "first"});
  Wait(0.5f);
  unit.AddEffect("key", 1, {_noted, "second"});
  // At 1.4 seconds the first effect's time, 1.0, is over, but the second runs until 1.5. The
  // replaced one gets no "off".
  Wait(0.9f);
  EXPECT_THAT(unit.journal, ElementsAre("on first", "on second"));
  Wait(0.2f);
  EXPECT_THAT(unit.journal, ElementsAre("on first", "on second", "off second"));

  unit.Kill();
  unit.AddEffect("key", 1, {_noted});
  EXPECT_FALSE(unit.HasEffect("key"));
}

TEST_F(EffectsTest, NoTimerFromBeforeTheResetEndsANewEffect) {
  auto& unit = Stand();
  unit.AddEffect("key", 1, {_noted, "old"});
  unit.ClearFightStatus();
  // Added without a start entry and without a time. The old timer would have run out at 1 second
  // and must not remove it.
  unit.AddEffectInterceptor("key", {_noted, "new"});
  Wait(2);
  EXPECT_TRUE(unit.HasEffect("key"));
  EXPECT_THAT(unit.journal, ElementsAre("on old"));
}

TEST_F(EffectsTest, TwoStunsShareTheirStarsAndEndWithTheLater) {
  auto& unit = Walker();
  const DollAttack& attack = Arm(unit);
  unit.AddEffect("short", 1, {std::make_shared<EffectVertigo>()});
  unit.AddEffect("long", 2, {std::make_shared<EffectVertigo>()});
  // At 1.5 seconds the short stun is over and the long one still holds the unit and the shared
  // stars.
  Wait(1.5f);
  EXPECT_EQ(unit.Child("Effect").ChildCount(), 1);
  EXPECT_TRUE(unit.IsStopMove() && attack.IsStop());
  Wait(0.6f);
  EXPECT_EQ(unit.Child("Effect").ChildCount(), 0);
  EXPECT_FALSE(unit.IsStopMove() || attack.IsStop());
  EXPECT_THAT(unit.GetHealther()->FightStatus(), IsEmpty());
}

TEST_F(EffectsTest, ZombiesJoinAGroupEffectWhileItLastsAndTheDeadAreLeftOutOfItsEnd) {
  StartOnGroup(HealtherType::kZombie, true, 1, "frost");
  auto& early = Spawn();
  auto& doomed = Spawn();
  // Marks the unit dead without the course of a death, so the group's end has to notice the flag
  // and pass it over.
  doomed.GetHealther()->SetIsDead(true);
  Wait(1.1f);
  auto& late = Spawn();

  EXPECT_THAT(early.journal, ElementsAre("on frost", "off frost"));
  EXPECT_THAT(doomed.journal, ElementsAre("on frost"));
  EXPECT_THAT(late.journal, IsEmpty());
}

TEST_F(EffectsTest, AGroupEffectStartedAgainLastsItsNewTimeOrElseUntilMorning) {
  const SurvivorPtr busy = Recruit(kFarmerRole);
  // A busy survivor is not in reach of the group, so `away` hears nothing.
  busy->WorkState = SurvivorWorkStateEnum::BUSY;
  auto& away = Stand(busy);
  auto& home = Stand(Camp().Survivors().front());
  home.AddEffectInterceptor("other", {_noted});

  StartOnGroup(HealtherType::kSurvivor, false, 1, "first");
  // A duration of 0 lasts until morning. The 1 second of the first start must not end this one.
  StartOnGroup(HealtherType::kSurvivor, false, 0, "second");
  Wait(2);
  EXPECT_THAT(home.journal, ElementsAre("on first", "on second"));

  Game().OnNightToDayHandler.Raise();
  EXPECT_THAT(home.journal, ElementsAre("on first", "on second", "off second"));
  // Morning removes "other" too, but without an "off" entry.
  EXPECT_FALSE(home.HasEffect("other") || EffectManager::Instance().HasEffect("prop"));
  EXPECT_THAT(away.journal, IsEmpty());
}

TEST_F(EffectsTest, BeerSoftensEveryHitUntilMorning) {
  const SurvivorPtr drinker = Camp().Survivors().front();
  drinker->AddSupplierEffect(SupplierEffect::CreateEffect(kBeer), 1);
  auto& figure = Stand(drinker);
  drinker->InitFightData();
  const int full = drinker->Health();

  Hit(figure, 21);
  // The beer takes 7 off a hit of 21. After morning the full 21 counts: 14 + 21 = 35.
  EXPECT_EQ(full - drinker->Health(), 14);
  Game().OnNightToDayHandler.Raise();
  Hit(figure, 21);
  EXPECT_EQ(full - drinker->Health(), 35);
}

struct FeatureSkill : HealtherSkillHandler, WeaponSkillHandlerProtocol {
  void SetEnable(HealtherController&, bool enable) override { enabled = enable; }
  bool enabled = true;
};

// A survivor who has just been shocked into dropping a pistol for two seconds.
class DisarmTest : public ArenaTest {
 protected:
  DisarmTest() {
    _survivor->SetWeapon(_pistol);
    // The feature goes first, so its return to the end of the list can be seen in `ExpectArmed`.
    _survivor->SkillHandlers = {_feature, _mutation};
    Shock();
  }
  void Shock() {
    // The status has the modifier's key, so both end together.
    _survivor->AddFightStatus(EffectFightStatusEnum::DianJi, EffectRemoveWeaponModifier::kKey);
    EffectRemoveWeaponModifier::Disarm(*_survivor, 2);
  }
  void ExpectArmed() {
    EXPECT_EQ(_survivor->Weapon(), _pistol);
    // The pistol must be back in hand without a second copy in the warehouse.
    EXPECT_EQ(Camp().Warehouse().findNumByIdVal(_pistol->UniqueId), 0);
    EXPECT_THAT(_survivor->SkillHandlers, ElementsAre(_mutation, _feature));
    EXPECT_THAT(_survivor->FightStatus(), IsEmpty());
  }

  // Members are set up in this order, and `_figure` needs `_survivor`. All are ready before the
  // constructor's body runs `Shock`.
  SurvivorPtr _survivor = Camp().Survivors().front();
  DollController& _figure = Stand(_survivor);
  ItemPtr _pistol = InventoryItem::GetNewWeaponItem(kPistol.Key());
  std::shared_ptr<FeatureSkill> _feature = std::make_shared<FeatureSkill>();
  std::shared_ptr<HealtherSkillHandler> _mutation = std::make_shared<EmptyHealtherSkillHandler>();
};

TEST_F(DisarmTest, ASecondShockOnlyProlongsIt) {
  Wait(1.5f);
  Shock();
  // At 3 seconds the first shock would have ended at 2; the second, from 1.5, holds until 3.5.
  Wait(1.5f);
  EXPECT_FALSE(_survivor->HasWeapon() || _feature->enabled);
  EXPECT_THAT(_survivor->SkillHandlers, ElementsAre(_mutation));

  Wait(0.6f);
  ExpectArmed();
  EXPECT_TRUE(_feature->enabled);
}

TEST_F(DisarmTest, DeathEndsIt) {
  // No wait follows: the weapon must be back as soon as the unit is killed.
  _figure.Kill();
  ExpectArmed();
}

TEST_F(DisarmTest, TheResetEndsIt) {
  _figure.ClearFightStatus();
  ExpectArmed();
}

}  // namespace
}  // namespace velkaro
