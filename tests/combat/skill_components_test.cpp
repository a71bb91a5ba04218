/*
 * Tests the base classes for skills by deriving two small ones, a hold that lasts and a shout with
 * a cool-down, and then the melee handler that blocks blows and weakens defence. The zombie at the
 * origin carries the skill, and units are placed within its reach one after another. What the hold
 * does is written to a journal, so the tests compare whole sequences of events and not just the
 * final state.
 */
#include "combat/arena.h"
#include "combat/skills/collider_trigger_attacker.h"
#include "combat/skills/continue_skill_component.h"
#include "combat/skills/cool_down_skill_component.h"
#include "combat/skills/jin_zhan_skill_handler.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds somebody for one second in every three.
class Grab : public ContinueSkillComponent {
 public:
  // Not owned. OnTrigger and OnSkillFinish write through it unchecked, so it has to be set before
  // the skill can go off.
  Journal* journal = nullptr;

 private:
  float TriggerRadius(const ZombieInst*) const override { return 2; }
  float AttackInterval(const ZombieInst*) const override { return 3; }
  float ContinueTime(const ZombieInst*) const override { return 1; }
  void OnInitTriggerAttack(ColliderTriggerAttacker& attacker) override {
    attacker.SetFilter([](const Healther& unit) { return unit.Id() != "slippery"; });
  }
  void OnTrigger(ZombieInst*, const HealtherPtr& target) override {
    journal->push_back("grab " + target->Id());
  }
  void OnSkillFinish() override {
    // Reading the flag also clears it, so a finish that comes twice, or with nobody held, adds no
    // second release.
    if (std::exchange(_isTrigger, false)) journal->push_back("release " + _target->Id());
  }
};

class Shout : public CoolDownSkillComponent {
 public:
  bool canShout = true;
  int shouts = 0;

 private:
  bool OnTriggerSkill() override {
    // Returning false tells the base class that the skill did not go off; it then tries again
    // instead of starting the cool-down.
    shouts += canShout;
    return canShout;
  }
};

class SkillComponentsTest : public ArenaTest {
 protected:
  void GiveGrab() {
    auto& grab = _zombie.AddEffectComponent<Grab>();
    grab.journal = &_grabs;
    grab.Set(_zombie);
  }
  DollController& Near(std::string id, LayerMask layer = kPlayerLayer) {
    auto& unit = Stand(std::make_shared<Doll>(std::move(id)), {1, 0}, layer);
    // The short wait keeps arrivals apart, so that the order in which units come near is certain.
    Wait(0.05f);
    return unit;
  }

  DollController& _zombie = Stand(Vec2(0), kZombieLayer);
  Journal _grabs;
};

TEST_F(SkillComponentsTest, ALastingSkillTakesTheFirstThatItMayAndLetsGoWhenItsUnitDies) {
  GiveGrab();
  Near("dog", kDogLayer);
  Near("slippery");
  auto& first = Near("first");
  Near("decoy", kDummyLayer);
  // The first grab is released after 1 second and the next may come only 3 seconds after it, so
  // the journal holds a single pair here.
  Wait(2.5f);
  EXPECT_THAT(_grabs, ElementsAre("grab first", "release first"));

  first.Self().SetPosition({8, 0});
  Wait(0.7f);
  // The second grab is less than a second old, so its release can only come from the death of the
  // zombie.
  _zombie.Kill();
  Frames();
  EXPECT_THAT(_grabs, ElementsAre("grab first", "release first", "grab decoy", "release decoy"));
}

TEST_F(SkillComponentsTest, ATriggerWatchesWhileSuppressedOrWhileItsPreyIsOutOfTheFight) {
  GiveGrab();
  _zombie.GetHealther()->SetIsSkillInvalid(true);
  const HealtherPtr prey = Near("prey").GetHealther();
  Wait(0.5f);
  prey->SetIsFight(false);
  _zombie.GetHealther()->SetIsSkillInvalid(false);
  Wait(0.5f);
  EXPECT_THAT(_grabs, IsEmpty());

  // The prey has stood within reach all along. The trigger must take it now without a new entry
  // into the collider.
  prey->SetIsFight(true);
  Wait(0.05f);
  EXPECT_THAT(_grabs, ElementsAre("grab prey"));
}

TEST_F(SkillComponentsTest, ACoolDownSkillThatIsHeldBackGoesOffAtItsFirstChance) {
  auto& shout = _zombie.AddEffectComponent<Shout>();
  shout.Set(_zombie, 1);
  Wait(0.9f);
  EXPECT_EQ(shout.shouts, 0);
  Wait(1.2f);
  EXPECT_EQ(shout.shouts, 2);

  _zombie.GetHealther()->SetIsSkillInvalid(true);
  Wait(2);
  shout.canShout = false;
  _zombie.GetHealther()->SetIsSkillInvalid(false);
  Wait(2);
  EXPECT_EQ(shout.shouts, 2);

  shout.canShout = true;
  Wait(0.9f);
  // The cool-down ran out long ago, so this shout comes as soon as it is allowed. The next follows
  // a full second after it.
  EXPECT_EQ(shout.shouts, 3);
  Wait(0.2f);
  EXPECT_EQ(shout.shouts, 4);
}

using MeleeTest = ArenaTest;

TEST_F(MeleeTest, EachFighterBlocksAboutHalfOfTheBlowsByItsOwnLuckAndNoSkill) {
  const auto blocks = [](bool isNormalAttack) {
    JinZhanSkillHandler melee;
    std::vector<bool> blocked;
    for (int blow = 0; blow < 1000; ++blow) {
      DamageContext hit(nullptr, nullptr, 1);
      hit.isNormalAttack = isNormalAttack;
      melee.OnDamage(hit);
      blocked.push_back(hit.IsGeDang);
    }
    return blocked;
  };
  EXPECT_NEAR(static_cast<double>(std::ranges::count(blocks(true), true)), 510, 50);
  // Each call builds a new handler, and a thousand blows would match only if both drew the same
  // luck.
  EXPECT_NE(blocks(true), blocks(true));
  EXPECT_THAT(blocks(false), testing::Each(false));
}

TEST_F(MeleeTest, ABlowHalvesTheDefenceForThreeSeconds) {
  const HealtherPtr fighter = Stand().GetHealther();
  fighter->SkillHandlers.push_back(std::make_shared<JinZhanSkillHandler>());
  auto& victim = Stand();
  victim.GetHealther()->SetDefense(60);

  // A blow of zero damage leaves the health alone and still halves the defence, from 60 to the 30
  // used below.
  Hit(victim, 0, fighter);
  Wait(2.9f);
  victim.OnDamage(nullptr, 80);
  EXPECT_EQ(victim.GetHealther()->Health(), 100 - static_cast<int>(GameUtils::CalDamage(80, 30)));
  EXPECT_TRUE(victim.Child("PoFang").IsActive());
  Wait(0.2f);
  EXPECT_FALSE(victim.Child("PoFang").IsActive());

  victim.SetIsPlayDeadAnim(false);
  // The actor is cut loose while the deadly blow is still being dealt with, and even then the sign
  // must not light up.
  victim.whenDead = [&] { victim.GetHealther()->ClearActor(); };
  Hit(victim, 100, fighter);
  EXPECT_FALSE(victim.Child("PoFang").IsActive());
}

}  // namespace
}  // namespace velkaro
