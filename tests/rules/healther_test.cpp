/*
 * Checks the state a fighting unit keeps: health, statuses, counters, timed modifiers, skills and
 * claims on targets. A Healther is driven directly, without a scene, and Figure stands in for its
 * body and writes down what the unit tells it. Time moves only when a test ages the modifiers or
 * passes a moment in, so ends can be checked to the exact step. The last test looks at the factory
 * that chooses a unit's skill handler.
 */
#include "rules/healther.h"

#include "camp/camp_manager.h"
#include "camp/game_manager.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "engine/scene/time.h"
#include "rules/effect_hooks.h"
#include "rules/float_numeric.h"
#include "rules/healther_skill_factory.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using enum EffectFightStatusEnum;

// Keeps the calls it gets in told, in order, so a test can check both what was announced and how
// often. Tracked gives it a life that a test can end by RenewLife without destroying the object.
struct Figure final : HealtherActor, Tracked {
  HealtherController* AsController() override { return nullptr; }
  void SetSkillComponentsInvalid(bool invalid) override { told.push_back(invalid ? "hush" : "wake"); }
  void EndEffectModifier(const std::string& key, EffectModifier&) override { told.push_back("end " + key); }

  std::vector<std::string> told;
};

// Counts how often its hook starts and sets the attack cooldown to 3, whatever it was before.
struct Venom final : EffectModifier {
  void OnEffect(const std::string&, Healther&) override { ++starts; }
  void OnModifyAttackCd(Healther&, FloatNumeric& seconds) override { seconds.SetBase(3); }

  int starts = 0;
};

// Doubles the cooldown it finds. With Venom this makes the order visible: Venom first gives 3 and
// then 6, Sloth first would give 3.
struct Sloth final : HealtherSkillHandler {
  void OnModifyAttackCd(Healther&, FloatNumeric& seconds) override {
    seconds.SetBase(seconds.BaseValue() * 2);
  }
};

class HealtherTest : public FreshTest {
 protected:
  HealtherTest() {
    TablesUtil::Load();
    unit->SetActor(figure, &figure);
  }

  // The figure is declared before the unit and so destroyed after it, which keeps the actor alive
  // for as long as the fixture holds the unit.
  Figure figure;
  HealtherPtr unit = std::make_shared<Healther>();
};

TEST_F(HealtherTest, HealthIsCappedAboveOnlyAndTheMaximumStaysPositive) {
  unit->SetInitHealth(500);
  unit->AddHealth(900);
  EXPECT_EQ(unit->Health(), 500);
  // The maximum stops at 1 instead of -500 and pulls the health down to 1 with it. Taking 5 more
  // then gives -4, as health has no lower bound.
  unit->AddInitHealth(-1000);
  EXPECT_EQ(unit->InitHealth(), 1);
  unit->AddHealth(-5);
  EXPECT_EQ(unit->Health(), -4);
}

TEST_F(HealtherTest, AStatusLastsWhileAnySourceHoldsIt) {
  std::vector<bool> changes;
  Game().OnSurvivorFightStatusChange.Connect(&figure,
                                             [&](Healther&, bool added) { changes.push_back(added); });
  unit->ClearFightStatus();
  // Adding and removing return true only when the unit gains or loses the status as a whole. The
  // second source, the first one leaving and a source that never held it all give false.
  EXPECT_TRUE(unit->AddFightStatus(JianSu, "puddle"));
  EXPECT_FALSE(unit->AddFightStatus(JianSu, "frost"));
  EXPECT_FALSE(unit->RemoveFightStatus(JianSu, "puddle"));
  EXPECT_FALSE(unit->RemoveFightStatus(JianSu, "stranger"));
  EXPECT_THAT(unit->FightStatus(), ElementsAre(JianSu));
  EXPECT_TRUE(unit->RemoveFightStatus(JianSu, "frost"));
  EXPECT_FALSE(unit->HasFightStatus(JianSu));
  // Just the first source and the last one leaving are announced, although five calls were made.
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(HealtherTest, CountersAnnounceOnlyRealChanges) {
  int changes = 0;
  Game().OnSurvivorFightCounterChange.Connect(&figure, [&] { ++changes; });
  unit->AddFightCounter("charge", 2);
  EXPECT_EQ(unit->AddFightCounter("charge", 3), 5);
  unit->RemoveFightCounter("other");
  unit->ClearFightCounter();
  unit->ClearFightCounter();
  // The three are the two additions and the first clearing. Removing an unknown counter and
  // clearing an empty set stay silent.
  EXPECT_EQ(changes, 3);
  EXPECT_TRUE(unit->FightKeyToInt().empty());
}

TEST_F(HealtherTest, AModifierPutOnAgainRestartsItsTimeButNotItsHook) {
  const auto venom = std::make_shared<Venom>();
  unit->AddEffectModifier("lasting", std::make_shared<Venom>());
  for (int round = 0; round < 2; ++round) {
    // The first round leaves 0.25 of the 1 second. Putting the modifier on again sets it back to
    // 1, so after the second round 0.25 is left again, where 1.5 seconds in a row would have ended
    // it.
    unit->AddEffectModifier("venom", venom, 1);
    unit->AgeEffectModifiers(0.75f);
  }
  EXPECT_EQ(venom->starts, 1);
  EXPECT_THAT(figure.told, testing::IsEmpty());
  unit->AgeEffectModifiers(0.25f);
  // The modifier has just run out, so this removal finds nothing and must not report a second end.
  unit->RemoveEffectModifier("venom");
  EXPECT_THAT(figure.told, ElementsAre("end venom"));
  EXPECT_TRUE(unit->KeyToEffects().Contains("lasting"));
}

TEST_F(HealtherTest, AModifierEndsOnTheStepThatCompletesItsTime) {
  // The steps are the seconds divided by a physics step of 0.02. Rounding errors add up over as
  // many as 500 steps, yet the end may come neither a step early nor a step late: 0.5 seconds
  // holds through 24 steps and ends on the 25th.
  const struct {
    float seconds;
    int steps;
  } cases[] = {{0.5f, 25}, {1, 50}, {3, 150}, {5, 250}, {10, 500}};
  for (const auto& [seconds, steps] : cases) {
    SCOPED_TRACE(seconds);
    unit->AddEffectModifier("venom", std::make_shared<Venom>(), seconds);
    for (int step = 1; step < steps; ++step) unit->AgeEffectModifiers(kPhysicsStep);
    EXPECT_TRUE(unit->KeyToEffects().Contains("venom"));
    unit->AgeEffectModifiers(kPhysicsStep);
    EXPECT_FALSE(unit->KeyToEffects().Contains("venom"));
  }
}

TEST_F(HealtherTest, ModifiersActBeforeSkillsAndSuppressedSkillsNotAtAll) {
  unit->SkillHandlers = {std::make_shared<Sloth>()};
  unit->AddEffectModifier("venom", std::make_shared<Venom>());
  unit->SetIsSkillInvalid(true);
  // Saying it twice tells the figure once, as the single "hush" below shows.
  unit->SetIsSkillInvalid(true);
  EXPECT_EQ(unit->FinalAttackCdTime(), 3);
  unit->SetIsSkillInvalid(false);
  EXPECT_EQ(unit->FinalAttackCdTime(), 6);
  EXPECT_THAT(figure.told, ElementsAre("hush", "wake"));
}

TEST_F(HealtherTest, AFigureThatIsGoneIsLeftAlone) {
  unit->AddEffectModifier("venom", std::make_shared<Venom>());
  EXPECT_TRUE(unit->HasTransform());
  // The figure's life ends here while the object itself still exists. The unit must notice and
  // make no more calls to it, so nothing is recorded.
  figure.RenewLife();
  EXPECT_FALSE(unit->HasTransform());
  unit->SetIsSkillInvalid(true);
  unit->RemoveEffectModifier("venom");
  EXPECT_THAT(figure.told, testing::IsEmpty());
}

TEST_F(HealtherTest, ClaimingATargetAgainDoesNotProlongTheClaim) {
  // The value is in milliseconds, so a claim lasts 2 seconds.
  SetGlobal(kTargetLockTime, "2000");
  const auto first = std::make_shared<Healther>();
  const auto second = std::make_shared<Healther>();
  EXPECT_TRUE(unit->TryLockMove(*first, 10));
  EXPECT_TRUE(unit->TryLockAttack(*second, 11));
  // The claim on the first target was made at 10 and ends at 12. Claiming it again at 11.5
  // succeeds but does not move the end to 13.5, so the second target can be claimed at 12. That
  // new claim runs to 14 and refuses the first at 13.
  EXPECT_TRUE(unit->TryLockMove(*first, 11.5f));
  EXPECT_FALSE(unit->TryLockMove(*second, 11.5f));
  EXPECT_TRUE(unit->TryLockMove(*second, 12));
  EXPECT_FALSE(unit->TryLockMove(*first, 13));
}

// Keeps the level of the mutation it was made from, so the test can see that the survivor's own
// level reaches the handler.
struct Thirst final : HealtherSkillHandler {
  explicit Thirst(const ShengHuaInst& mutation) : level(mutation.level) {}

  int level;
};

// A unit that has nothing but a table row. It points into the loaded tables, so they must not be
// loaded again while it lives.
struct ZombieOfKind final : Healther {
  explicit ZombieOfKind(std::string_view kind) : row(&Tables().TbZombie[kind]) {}
  const cfg::Zombie* ZombieData() const override { return row; }

  const cfg::Zombie* row;
};

TEST_F(HealtherTest, TheFactoryGivesEachUnitItsOwnSkillOrTheSharedEmptyOne) {
  using namespace HealtherSkillFactory;
  RegisterZombie<Sloth>(ZombieId{"7"});
  RegisterMutation<Thirst>(MutationId::kVampire);
  const ZombieOfKind drunkard("7");
  const ZombieOfKind postman("1");
  // No unit at all gives the shared empty handler, which the later comparisons use as their
  // measure.
  const Handler empty = CreateSkillHandler(nullptr);

  EXPECT_TRUE(std::dynamic_pointer_cast<Sloth>(CreateSkillHandler(&drunkard)));
  // Two calls for the same zombie give two handlers, so handlers with state are not shared between
  // units.
  EXPECT_NE(CreateSkillHandler(&drunkard), CreateSkillHandler(&drunkard));
  EXPECT_EQ(CreateSkillHandler(&postman), empty);
  // A weapon feature without a registered skill gives null, not the empty handler.
  EXPECT_EQ(CreateWeaponFeatureSkill({19, 1}), nullptr);

  Game().InitializeGameManager();
  SurvivorInst& survivor = *Camp().Survivors().front();
  EXPECT_EQ(CreateSkillHandler(&survivor), empty);
  survivor.SetShengHua({1, 4});
  EXPECT_EQ(dynamic_cast<Thirst&>(*CreateSkillHandler(&survivor)).level, 4);
}

}  // namespace
}  // namespace velkaro
