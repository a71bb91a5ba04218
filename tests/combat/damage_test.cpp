/*
 * Follows a hit from the attacker's hooks through shield and health to the floating text, the kill
 * and the death of the unit. `Hit` delivers damage as given, while `OnDamage` with an attacker and
 * an attack value works the damage out first. Controllers and `Witness` objects write into one
 * journal, so the expected lists fix the order across both units. Death takes time to play, so
 * those tests call `Wait` between their checks.
 */
#include "camp/game_manager.h"
#include "combat/arena.h"
#include "combat/effects/stat_modifiers.h"
#include "combat/visuals/damage_text.h"
#include "config/tables.h"
#include "night/zombies/zombie_inst.h"
#include "rules/game_utils.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A skill that is also an interceptor, and writes down each hook under its name.
class Witness : public HealtherSkillHandler, public EffectInterceptor {
 public:
  // Keeps a reference, so the journal, which belongs to a controller, must outlive the witness.
  Witness(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}

  // The same object is entered twice, as a skill and as an effect, because a unit calls the two
  // groups separately. It is returned so that a test can read `killedAt`.
  static std::shared_ptr<Witness> Put(HealtherController& unit, std::string name, Journal& journal) {
    const auto witness = std::make_shared<Witness>(std::move(name), journal);
    unit.GetHealther()->SkillHandlers.push_back(witness);
    unit.AddEffectInterceptor("witness", {witness});
    return witness;
  }

  void OnModifyDamageEx(const EffectTag&, HealtherController&, DamageContext&) override { Note("effect ex"); }
  void OnModifyDamage(const EffectTag&, HealtherController&, FloatNumeric&) override { Note("effect"); }
  void OnDamage(DamageContext&) override { Note("hit"); }
  void OnCauseDamage(DamageContext&) override { Note("hits"); }
  void OnCauseDamageAfter(DamageContext&, int damage) override { Note(fmt::format("dealt {}", damage)); }
  void OnKill(DamageContext& hit) override {
    Note("killed");
    // Copied here, since the context belongs to the hit and is passed by reference.
    killedAt = hit.position;
  }
  void OnDamageAfter(DamageContext&) override { Note("was hit"); }

  Vec2 killedAt{0};

 private:
  void Note(const std::string& hook) { _journal.push_back(_name + " " + hook); }

  std::string _name;
  Journal& _journal;
};

using DamageTest = ArenaTest;

TEST_F(DamageTest, ALethalHitRunsEveryHookInOrderAndCountsTheKill) {
  // A real survivor is needed, because the kill is counted under a survivor's id.
  const SurvivorPtr hero = Camp().Survivors().front();
  auto& attacker = Stand(hero);
  auto& victim = Stand({3, 1});
  Witness::Put(attacker, "A", victim.journal);
  Witness::Put(victim, "V", victim.journal);

  // The fraction is dropped, so 120 points take the health to -20; it is not held at 0.
  Hit(victim, 120.9f, hero);
  // The victim is dying already. This hit must add no entry to the journal and no second kill.
  Hit(victim, 5, hero);

  // The attacker's effects speak before the victim's skills and effects. "dealt" and "killed" wait
  // for the change of health, and the victim's own after-hook closes the hit.
  EXPECT_THAT(victim.journal, ElementsAre("A effect ex", "V hit", "V effect", "V effect ex", "A hits",
                                          "health 100>-20", "A dealt 120", "A killed", "V was hit"));
  EXPECT_EQ(Game().Tonight().SurvivorIdToStat.ValueOr(hero->Id()).KillCount, 1);
}

TEST_F(DamageTest, ANormalAttackPassesThroughSkillsEffectsAndModifiers) {
  struct Brute : HealtherSkillHandler {
    float OnModifyAttack(HealtherController&, float attack) override { return attack + 10; }
    float OnModifyAttack2(DamageContext&, float attack) override { return attack * 2; }
  };
  struct Plated : HealtherSkillHandler, EffectInterceptor {
    float OnModifyDefense(HealtherController&, float defense) override { return defense + 40; }
    void OnModifyDefense(const EffectTag&, HealtherController&, FloatNumeric& defense) override {
      defense.AddShare(-0.25f);
    }
    // Stays 0 unless the hit is marked as a normal attack, so the check of `input` covers that
    // flag too.
    void OnDamageAfter(DamageContext& hit) override { input = hit.isNormalAttack ? hit.inputAttack : 0; }
    float input = 0;
  };
  const HealtherPtr attacker = Stand().GetHealther();
  attacker->SkillHandlers.push_back(std::make_shared<Brute>());
  auto& victim = Stand();
  const auto plated = std::make_shared<Plated>();
  victim.GetHealther()->SetDefense(40);
  victim.GetHealther()->SkillHandlers.push_back(plated);
  // A duration of 0 sets no time limit. The same object now serves as skill and as effect, and
  // both of its `OnModifyDefense` versions take part.
  victim.AddEffect("rust", 0, {plated});
  victim.GetHealther()->AddEffectModifier("ray", std::make_shared<EffectReduceDefenseModifier>(0.5f));

  victim.OnDamage(attacker, 30);

  // Attack: (30 + 10) * 2 = 80. Defence: 40 + 40 = 80, less a quarter and a half, which are added
  // and not multiplied: 80 * 0.25 = 20.
  EXPECT_EQ(plated->input, 80);
  EXPECT_EQ(victim.GetHealther()->Health(), 100 - static_cast<int>(GameUtils::CalDamage(80, 20)));
}

TEST_F(DamageTest, TheShieldTakesWholePointsBeforeTheHealth) {
  // A hit of 25 leaves 15 for the health, 0.4 counts as no whole point, and a negative hit neither
  // heals nor mends the shield. Both changes are reported even when the value stays the same.
  const struct {
    float damage;
    const char* shield;
    const char* health;
  } cases[] = {{7, "shield 10>3", "health 100>100"},
               {10, "shield 10>0", "health 100>100"},
               {25, "shield 10>0", "health 100>85"},
               {0.4f, "shield 10>10", "health 100>100"},
               {-30, "shield 10>10", "health 100>100"}};
  for (const auto& [damage, shield, health] : cases) {
    auto& victim = Stand();
    // Set directly, so the journal starts with the hit itself.
    victim._shield = 10;
    Hit(victim, damage);
    EXPECT_THAT(victim.journal, ElementsAre(shield, health)) << damage;
  }
}

TEST_F(DamageTest, ABlockWinsOverAMissAndNeitherHurts) {
  auto& victim = Stand();
  DamageContext hit(nullptr, victim.GetHealther(), 50);
  // With both flags set the block must win, which shows in the missing text. The same context is
  // used again below with the miss alone.
  hit.isMiss = hit.IsGeDang = true;
  victim.OnDamage(hit);
  EXPECT_THAT(FloatingTexts(), IsEmpty());

  hit.IsGeDang = false;
  victim.OnDamage(hit);
  // One entry after two hits: the miss reaches neither the shield nor the health.
  EXPECT_THAT(victim.journal, ElementsAre("block"));
  // The word is looked up in the player's language; the arena has no texts, so it shows the id.
  EXPECT_THAT(FloatingTexts(), ElementsAre("night.miss"));
  Wait(0.6f);
  EXPECT_THAT(FloatingTexts(), IsEmpty());
}

TEST_F(DamageTest, FloatingTextsThatStartTogetherStackAndFlyApartWithTheSameDraws) {
  auto& victim = Stand();
  // A copy, taken after the unit stands and before the first text, so both streams start from the
  // same state.
  RandomStream expected = Random();
  DamageContext miss(nullptr, victim.GetHealther(), 50);
  miss.isMiss = true;
  victim.OnDamage(miss);
  DamageText::Create(victim.Position(), 29, kZombieDamageColor);
  Wait(0.1f);
  // One more on the same spot while the first two are in flight.
  DamageText::Create(victim.Position(), 7, kZombieDamageColor);
  const auto overlaps = [this] {
    std::vector<Rect> rects;
    for (const Ref<Label>& label : _field->AllInChildren<Label>()) {
      const Object& text = label->Self();
      // The box is built from the size of the written text around the widget's centre, as the
      // widget's own rectangle may differ from it.
      rects.push_back(
          text.ToWorld().Bounds(Rect::Around(text.AsWidget()->LocalRect().Center(), label->TextSize())));
    }
    int count = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
      // Adds 1 for each pair that overlaps; three texts make three pairs.
      for (size_t j = i + 1; j < rects.size(); ++j) count += rects[i].Overlaps(rects[j]);
    }
    return count;
  };
  // A text starts before it is first drawn.
  for (int frame = 0; frame < 6; ++frame) {
    // Six steps of 0.05 after the first 0.1 seconds bring the oldest text to 0.4 seconds, so all
    // three are still there.
    Wait(0.05f);
    ASSERT_THAT(FloatingTexts(), ElementsAre("night.miss", "29", "7"));
    EXPECT_EQ(overlaps(), 0) << frame;
  }
  // Each text drew a distance and an angle, as it always has, wherever it went.
  for (int draw = 0; draw < 6; ++draw) expected.Value();
  // Three texts with two draws each make six. One draw more or less would leave the streams out of
  // step here.
  EXPECT_EQ(Random().NextBits(), expected.NextBits());
}

TEST_F(DamageTest, ADeadZombiesShotRunsNoneOfItsHooksButStillCounts) {
  const auto zombie = std::make_shared<ZombieInst>(Tables().TbZombie[kPlainZombie], 1, false);
  auto& shooter = Stand(zombie);
  auto& victim = Stand();
  Witness::Put(shooter, "A", victim.journal);
  // The death is noted in the shooter's own journal, so the victim's list holds nothing but the
  // hit.
  shooter.Kill();

  Hit(victim, 12, zombie);

  EXPECT_THAT(victim.journal, ElementsAre("health 100>88"));
  // Damage is summed under the zombie's `DataId`, its row in the table, not under the single unit.
  EXPECT_EQ(Game().Tonight().ZombieIdToStat.ValueOr(zombie->DataId()).damage, 12);
}

TEST_F(DamageTest, KillHooksKnowWhereAVictimStoodThatHasLeftTheSceneAlready) {
  auto& attacker = Stand();
  auto& victim = Stand({3, 1});
  const auto witness = Witness::Put(attacker, "A", victim.journal);
  // Without the animation, death is completed within the hit, so "dead" comes before "dealt" and
  // "killed".
  victim.SetIsPlayDeadAnim(false);
  victim.whenDead = [&] {
    victim.GetHealther()->ClearActor();
    victim.Self().SetPosition({9, 9});
  };

  Hit(victim, 100, attacker.GetHealther());

  EXPECT_THAT(victim.journal,
              ElementsAre("A effect ex", "A hits", "health 100>0", "dead", "A dealt 100", "A killed"));
  // The position was recorded before `whenDead` moved the object to (9, 9).
  EXPECT_EQ(witness->killedAt, Vec2(3, 1));
}

TEST_F(DamageTest, DirectChangesOfHealthPassTheShieldBy) {
  auto& unit = Stand();
  unit._shield = 50;
  unit.AddHealth(-30);
  // Healing stops at the maximum: 70 + 500 gives 100.
  unit.AddHealth(500);
  EXPECT_EQ(unit.AddInitHealth(20), 20);
  // The maximum was 120 and cannot fall below 1, so the real change is -119, and the health is
  // pulled down to 1 with it.
  EXPECT_EQ(unit.AddInitHealth(-500), -119);
  unit.Kill();
  unit.AddHealth(10);
  EXPECT_EQ(unit.AddInitHealth(10), 0);
  // Setting health on a dying unit calls its death off; the two calls before it had no effect.
  unit.SetHealth(1);

  EXPECT_THAT(unit.journal,
              ElementsAre("health 100>70", "health 70>100", "health 100>1", "health 1>0", "health 0>1"));
  // Longer than the fall and the fade take together, so a death still pending would have shown by
  // now.
  Wait(1.2f);
  EXPECT_FALSE(unit.GetHealther()->IsDead());
  EXPECT_THAT(unit.journal, testing::Not(testing::Contains("dead")));
}

using DyingTest = ArenaTest;

TEST_F(DyingTest, AUnitFallsFadesAndIsThenGone) {
  auto& unit = Walker();
  const DollAttack& attack = Arm(unit);
  unit.AddEffectObject("stars", "Prefabs/Game/Effect/Vertigo");

  Hit(unit, 100);
  EXPECT_TRUE(unit.GetHealther()->IsPrepareDead());
  EXPECT_EQ(Playing(unit), "death");
  EXPECT_TRUE(unit.IsStopMove() && attack.IsStop());
  EXPECT_FALSE(unit.HasEffectObject("stars"));
  EXPECT_FALSE(unit.Child("HealthBar/Health").IsActive() || unit.Child("Shadow").IsActive());

  // The fall takes 0.5 seconds and the fade follows. At 0.9 the unit is still dying, at 1.1 it is
  // gone.
  Wait(0.9f);
  EXPECT_THAT(unit.journal, ElementsAre("health 100>0"));
  Wait(0.2f);
  EXPECT_THAT(unit.journal, ElementsAre("health 100>0", "dead"));
  EXPECT_FALSE(unit.GetHealther()->IsPrepareDead());
  EXPECT_EQ(unit.SkeletonAnimation()->Alpha(), 0);
}

TEST_F(DyingTest, ADeathOfItsOwnIsNotFadedAndTellsTheSkills) {
  struct Bomb : HealtherSkillHandler {
    // Assigning to a string copies the name, which the view alone would not keep.
    void OnDeadAnimEvent(HealtherController&, std::string_view name) override { heard = name; }
    std::string heard;
  };
  auto& unit = Stand();
  const auto bomb = std::make_shared<Bomb>();
  unit.GetHealther()->SkillHandlers.push_back(bomb);
  unit.SetDeadAnimName("burst");

  unit.Kill();
  Wait(1.1f);

  EXPECT_EQ(bomb->heard, "bang");
  // Still white after the end: the fade is left out for an animation set by `SetDeadAnimName`, but
  // "dead" is reported all the same.
  EXPECT_EQ(unit.SkeletonAnimation()->GetColor(), kWhite);
  EXPECT_EQ(unit.journal.back(), "dead");
}

TEST_F(DyingTest, DeathCanBeIgnoredOrCalledOffAtEitherStep) {
  struct Undying : HealtherSkillHandler, EffectInterceptor {
    // The first step, during the hit itself. The effect's `OnDead` belongs to the second, after
    // the animation.
    void OnPrepareDead(HealtherController& unit) override { unit.GetHealther()->SetIsDead(false); }
    void OnDead(const EffectTag&, HealtherController& unit) override { unit.GetHealther()->SetIsDead(false); }
    using HealtherSkillHandler::OnDead;
  };
  auto& attacker = Stand();
  Witness::Put(attacker, "A", attacker.journal);
  auto& patient = Walker();
  patient.GetHealther()->IsIgnoreDead = true;
  auto& bySkill = Walker({2, 0});
  bySkill.GetHealther()->SkillHandlers.push_back(std::make_shared<Undying>());
  auto& byEffect = Walker({4, 0});
  byEffect.AddEffect("charm", 0, {std::make_shared<Undying>()});

  Hit(patient, 120, attacker.GetHealther());
  Hit(bySkill, 120, attacker.GetHealther());
  Hit(byEffect, 120);
  EXPECT_FALSE(patient.IsStopMove() || bySkill.IsStopMove());
  EXPECT_THAT(attacker.journal, testing::Not(testing::Contains("A killed")));
  // Its effect has not been asked yet, so this one is dead until the animation has run.
  EXPECT_TRUE(byEffect.GetHealther()->IsDead());

  Wait(1.1f);
  for (const DollController* unit : {&patient, &bySkill, &byEffect}) {
    EXPECT_FALSE(unit->GetHealther()->IsDead());
    // The effect calls the death off before the controller's own hook, so no "dead" appears. The
    // health stays at -20 although the units live.
    EXPECT_THAT(unit->journal, ElementsAre("health 100>-20"));
  }
}

TEST_F(DyingTest, TheRevivedFightOnceTheyStandWhateverHappensMeanwhile) {
  auto& unit = Walker();
  unit.FuHuo();
  unit.Move()->SetTargetPos({5, 0});
  // Refused while the unit is getting up. The target set above is kept for later.
  EXPECT_EQ(unit.PlayTempAnim("skill"), nullptr);
  unit.SetToIdle();

  Wait(0.9f);
  EXPECT_FALSE(unit.GetHealther()->IsFight());
  EXPECT_NEAR(unit.Position().x, 0, 0.01f);
  Wait(0.3f);
  EXPECT_TRUE(unit.GetHealther()->IsFight());
  EXPECT_EQ(Playing(unit), "walk");
  // Standing up takes 1 second, which leaves about 0.2 for walking: at speed 2 no more than some
  // 0.4 units.
  EXPECT_GT(unit.Position().x, 0.1f);
}

}  // namespace
}  // namespace velkaro
