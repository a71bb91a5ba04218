/*
 * Checks the arithmetic that turns a table row into a zombie's health, attack, defence, range,
 * cool-down and speed. The fixture works on its own copy of a row with small numbers, while
 * factors are written into the settings before a zombie is built from them.
 */
#include "night/zombies/zombie_inst.h"

#include "support/camp_fixture.h"

namespace velkaro {
namespace {

class ZombieInstTest : public CampTest {
 protected:
  ZombieInstTest() {
    _kind = Tables().TbZombie[kPlainZombie];
    _kind.Health = 20;
    _kind.HealthGrowth = 5;
    _kind.AttackDamage = 10;
    _kind.AttackGrowth = 1;
    _kind.Defense = 3;
    _kind.DefenseGrowth = 2;
    _kind.AttackRange = 101;
    _kind.AttackCd = 1500;
    _kind.MoveSpeed = 75;
  }

  // A factor that depends on difficulty sits in the row of the current difficulty, under a column
  // named after the setting's id.
  static void SetForThisDifficulty(DifficultyKey key, std::string_view value) {
    const std::string column = fmt::format("Config{}", Tables().TbGlobalConfig[key.name].Id);
    TablesUtil::SetCell("TbDifficult", std::to_string(Camp().difficultId), column, value);
  }

  cfg::Zombie _kind;
};

TEST_F(ZombieInstTest, GrowsWithItsLevelAndRoundsHalvesToEven) {
  SetForThisDifficulty(kZombieAttackGrowthFactor, "1.5");
  SetForThisDifficulty(kZombieDefenseGrowthFactor, "0.25");
  struct Case {
    int level, health, attack, defense;
  };
  // Growth is rounded before it is added. Attack at level 2 is 10 + round(1.5) = 12, at level 4 it
  // is 10 + round(4.5) = 14. Defence gives 3 + round(0.5) = 3 and 3 + round(1.5) = 5; rounding the
  // sums instead would give 4 and 4.
  for (const Case& expected : {Case{1, 20, 10, 3}, Case{2, 25, 12, 3}, Case{4, 35, 14, 5}}) {
    const ZombieInst zombie(_kind, expected.level, false);
    EXPECT_EQ(zombie.Health(), expected.health);
    EXPECT_EQ(zombie.InitHealth(), expected.health);
    EXPECT_EQ(zombie.Attack(), expected.attack);
    EXPECT_EQ(zombie.Defense(), expected.defense);
  }

  StartNewRun({.rules = {RuleId::kZombieHealthGrowth}});
  TablesUtil::SetCell("TbFaZhe", "33", "Param0", "0.5");
  // Here the growth of one level is made whole first: 5 × 0.5 = 2.5 becomes 2, and two levels add
  // 4 to 20.
  EXPECT_EQ(ZombieInst(_kind, 3, false).Health(), 24);
}

TEST_F(ZombieInstTest, ABossIsMultipliedAndTruncated) {
  SetGlobal(kBossRangeFactor, "0.75");
  SetGlobal(kBossAttackIntervalFactor, "0.8");
  SetGlobal(kBossSpeedFactor, "0.5");
  SetGlobal(kBossAttackFactor, "2.59");
  SetGlobal(kBossDefenseFactor, "1.5");
  SetForThisDifficulty(kBossHealthFactor, "3.33");

  // Fractions are cut, not rounded: health 66.6 to 66, attack 25.9 to 25, defence 4.5 to 4. Range
  // and speed are cut while still in hundredths: 75.75 gives 0.75 and 37.5 gives 0.37. The
  // cool-down is in thousandths, 1200 giving 1.2.
  const ZombieInst boss(_kind, 1, true);
  EXPECT_FLOAT_EQ(boss.FinalAttackRange(), 0.75f);
  EXPECT_FLOAT_EQ(boss.AttackCdTime(), 1.2f);
  EXPECT_FLOAT_EQ(boss.FinalMoveSpeed(), 0.37f);
  EXPECT_EQ(boss.Health(), 66);
  EXPECT_EQ(boss.InitHealth(), 66);
  EXPECT_EQ(boss.Attack(), 25);
  EXPECT_EQ(boss.Defense(), 4);
}

}  // namespace
}  // namespace velkaro
