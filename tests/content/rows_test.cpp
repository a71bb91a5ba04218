// What the code takes for granted about the rows that it knows by id.

#include <set>

#include "config/global_keys.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "support/content_fixture.h"

namespace velkaro {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsSupersetOf;

using RowsTest = ContentTest;

// A missing row yields text that is no number and no id, so the checks that parse a cell or
// compare it with an id fail on it, and the message shows up in the comparison.
std::string Cell(std::string_view table, int id, std::string_view column) {
  cfg::Row* row = Tables().Named(table).FindRow(std::to_string(id));
  return row ? row->GetColumn(column).Text() : "no such row";
}

void ExpectWholeNumbers(std::string_view table, std::string_view column, std::initializer_list<int> ids) {
  for (const int id : ids) {
    EXPECT_TRUE(TryParseInt(Cell(table, id, column))) << table << " " << id << " " << column;
  }
}

void ExpectNumbers(std::string_view table, std::string_view column, std::initializer_list<int> ids) {
  for (const int id : ids) {
    EXPECT_TRUE(TryParseFloat(Cell(table, id, column))) << table << " " << id << " " << column;
  }
}

// Some tables have text ids and others whole numbers; going through text brings both to int.
// Sorting as numbers puts 2 before 10, so callers can list the expected ids in ascending order.
std::vector<int> IdsWhere(const auto& table, const auto& test) {
  std::vector<int> ids;
  for (const auto& row : table.DataList()) {
    if (test(row)) ids.push_back(ParseInt(fmt::to_string(row.Id)));
  }
  std::ranges::sort(ids);
  return ids;
}

// The set drops repeats and sorts, so ElementsAre(0, 1) on the result means that both values occur
// and no other does.
template <class R>
std::set<int> ValuesOf(const std::vector<R>& rows, int R::*column) {
  std::set<int> values;
  for (const R& row : rows) values.insert(row.*column);
  return values;
}

// Each number is the last id that must exist, counting from 1 without a gap. Rows beyond it are
// allowed, so adding one breaks nothing here, while removing or renumbering one does.
TEST_F(RowsTest, NoIdIsMissing) {
  const std::pair<std::string_view, int> lastIds[] = {
      {"TbRole", 12},    {"TbZombie", 30},   {"TbWeapon", 8},    {"TbWeaponFeature", 18},
      {"TbShengHua", 8}, {"TbCaiLiao", 13},  {"TbSupplies", 14}, {"TbProp", 23},
      {"TbBuild", 10},   {"TbBuildGly", 10}, {"TbFaZhe", 34},    {"TbDifficult", 3},
      {"TbZhanShu", 5},  {"TbReport", 21},   {"TbLaJi", 6},      {"TbTanSuo", 12},
  };
  for (const auto& [table, last] : lastIds) {
    for (int id = 1; id <= last; ++id) EXPECT_EQ(Cell(table, id, "Id"), std::to_string(id)) << table;
  }
}

// These columns are text, and only parsed in the middle of a run.
TEST_F(RowsTest, ParametersAreNumbers) {
  for (cfg::TableBase* table : Tables().All()) {
    for (size_t i = 0; i < table->Size(); ++i) {
      for (const cfg::Column& column : table->RowAt(i).Columns()) {
        // A parameter may be left empty, but a level value or a price may not: an empty one goes
        // on to the parse and fails. Searching for "Param" anywhere in the name also takes in
        // SkillParam0 and its like.
        const bool isOptional = column.name.find("Param") != std::string_view::npos;
        const bool isRequired = column.name.starts_with("Level") || column.name == "Price";
        if (column.meaning != cfg::Meaning::kValue || !(isOptional || isRequired)) continue;
        if (isOptional && column.Text().empty()) continue;
        // Rule 13 holds pairs, which RunRulesHaveTheirParameters checks instead. The table is
        // compared first, so the index is used only on the list it belongs to.
        const bool mayBePair = table == &Tables().TbFaZhe && Tables().TbFaZhe.DataList()[i].Id == 13;
        EXPECT_TRUE(mayBePair || TryParseFloat(column.Text()))
            << table->Name() << " row " << i + 1 << " " << column.name;
      }
    }
  }
}

TEST_F(RowsTest, ThreeRolesAreOpenFromTheStart) {
  EXPECT_THAT(IdsWhere(Tables().TbRole, [](const cfg::Role& role) { return role.OpenStatus == 1; }),
              ElementsAre(1, 2, 3));
}

// Chances and discounts: the farmer, builder, thief, haggler, engineer and ranger.
TEST_F(RowsTest, NoTalentPassesAHundredPercent) {
  for (const char* id : {"1", "3", "4", "5", "10", "11"}) {
    const cfg::Role& role = Tables().TbRole[id];
    // Level 1 has Param0 alone and each further level adds Param1, so the cap adds it cap - 1
    // times. With 0.1, 0.05 and a cap of 10 the most is 0.1 + 0.45 = 0.55, where 1 is a hundred
    // percent.
    EXPECT_LE(ParseFloat(role.Param0) + ParseFloat(role.Param1) * (Global(kCampTalentLevelCap) - 1), 1) << id;
  }
}

TEST_F(RowsTest, ZombiesAreVariedAndAttackAsTheirSkillsExpect) {
  constexpr int kShoots = 2;
  const auto& zombies = Tables().TbZombie;
  EXPECT_THAT(ValuesOf(zombies.DataList(), &cfg::Zombie::Grade), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(ValuesOf(zombies.DataList(), &cfg::Zombie::AttackTargetType), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(zombies["4"].AttackType, kShoots);
  // Other zombies may have this attack type too; these must.
  EXPECT_THAT(IdsWhere(zombies, [](const cfg::Zombie& zombie) { return zombie.AttackType == 1; }),
              IsSupersetOf({6, 7, 8, 9, 13, 14, 15, 18, 22, 25}));

  for (const cfg::Zombie& zombie : zombies.DataList()) {
    SCOPED_TRACE("Zombie " + zombie.Id);
    EXPECT_GE(zombie.MoveSpeed, 50);
    EXPECT_GT(zombie.Health, 0);
    EXPECT_GT(zombie.AttackCd, 0);
    EXPECT_TRUE(zombie.AttackType != kShoots || zombie.FlySpeed > 0);
    // Comparing the two truths checks both directions: zombie 1 has no skill, and every other
    // zombie has one.
    EXPECT_EQ(zombie.Skill.empty(), zombie.Id == "1");
  }
}

// ParametersAreNumbers lets an empty parameter pass, so these lists say which ones must be filled.
// Zombie 29, for example, needs all five, from SkillParam0 to SkillParam4. A skill that starts to
// read another parameter needs its zombie added to the matching list.
TEST_F(RowsTest, ZombieSkillsHaveTheirParameters) {
  ExpectWholeNumbers("TbZombie", "SkillParam0", {13, 18, 22, 23, 24, 28, 30});
  ExpectWholeNumbers("TbZombie", "SkillParam1", {28});
  ExpectNumbers("TbZombie", "SkillParam0",
                {2, 3, 5, 6, 7, 8, 10, 11, 12, 14, 15, 16, 17, 19, 20, 21, 25, 26, 27, 29});
  ExpectNumbers("TbZombie", "SkillParam1", {2, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 19, 21, 26, 27, 29});
  ExpectNumbers("TbZombie", "SkillParam2", {6, 7, 9, 11, 14, 15, 19, 27, 28, 29});
  ExpectNumbers("TbZombie", "SkillParam3", {7, 9, 11, 27, 29});
  ExpectNumbers("TbZombie", "SkillParam4", {29});
  EXPECT_LT(ParseFloat(Tables().TbZombie["16"].SkillParam0), 1);
  // This compares text, so "3.0" would fail as well.
  EXPECT_EQ(Tables().TbZombie["30"].SkillParam0, "3");
}

// Or a victim is never let go.
TEST_F(RowsTest, AZombiesIntervalIsLongerThanItsHold) {
  const auto parameter = [](int kind, int index) {
    return ParseFloat(Cell("TbZombie", kind, fmt::format("SkillParam{}", index)));
  };
  EXPECT_GT(parameter(6, 1), parameter(6, 0));
  // Zombie 9 needs a margin on top: with a hold of 2, an interval of 2.2 fails and one of 2.4
  // passes.
  EXPECT_GT(parameter(9, 2), parameter(9, 1) + 0.3f);
  EXPECT_GT(parameter(15, 1), parameter(15, 0));
  EXPECT_GT(parameter(29, 1), parameter(29, 3));
}

TEST_F(RowsTest, WeaponsAreMeleeOrRangedAndEachHasAFeature) {
  const std::set<int> fitted = ValuesOf(Tables().TbWeaponFeature.DataList(), &cfg::WeaponFeature::WeaponType);
  for (const cfg::Weapon& weapon : Tables().TbWeapon.DataList()) {
    SCOPED_TRACE("Weapon " + weapon.Id);
    const bool isRanged = weapon.AttackType == 2;
    EXPECT_EQ(std::to_string(weapon.WeaponType), weapon.Id);
    // Types 1 and 2 are melee and everything from 3 up is ranged. As the type also equals the id,
    // a new melee weapon can't simply take the next free number.
    EXPECT_EQ(isRanged, weapon.WeaponType > 2);
    EXPECT_GT(weapon.AttackCd, 0);
    // The robot dog shoots with the start weapon's row.
    EXPECT_TRUE(weapon.FlySpeed > 0 || (!isRanged && weapon.Id != "2"));
    // A feature of type 0 fits every weapon, so a single one satisfies this for all of them.
    EXPECT_TRUE(fitted.contains(0) || fitted.contains(weapon.WeaponType));
  }
}

TEST_F(RowsTest, FeaturesFitWeaponsThatCanUseThem) {
  const auto& features = Tables().TbWeaponFeature;
  for (const cfg::WeaponFeature& feature : features.DataList()) {
    EXPECT_TRUE(feature.WeaponType == 0 || Tables().TbWeapon.GetOrDefault(std::to_string(feature.WeaponType)))
        << feature.Id;
  }
  // Besides naming the weapons that can use a feature, these checks rule out type 0, so none of
  // the features listed may become one that fits every weapon.
  for (const int id : {17, 18}) EXPECT_EQ(features[id].WeaponType, 8) << id;
  for (const int id : {5, 13}) EXPECT_THAT(features[id].WeaponType, AnyOf(3, 4, 5, 6, 7)) << id;
  for (const int id : {3, 4, 7}) EXPECT_THAT(features[id].WeaponType, AnyOf(1, 2)) << id;
  EXPECT_GT(features[10].WeaponType, 2);
  EXPECT_GT(ParseFloat(features[5].Param1), 0);
}

// These are shown from one cell and take effect from another.
TEST_F(RowsTest, ShownValuesAreTheOnesThatAct) {
  for (int level = 1; level <= 10; ++level) {
    const std::string column = fmt::format("Level{}", level);
    // Both sides are numbers, so "0.1" and "0.10" agree. The building slots below are compared as
    // text and must be written alike.
    EXPECT_EQ(ParseFloat(Cell("TbWeaponFeature", 1, column)), Global(kAcceleratorIntervalCut, level));
    EXPECT_EQ(ParseFloat(Cell("TbWeaponFeature", 15, column)), Global(kRepeaterIntervalCut, level));
  }
  EXPECT_EQ(Cell("TbBuild", 1, "Param1"), GlobalText(kStartingBuildSlots));
  // Rule 31 quotes the main building's cooldown for all four.
  for (const int id : {2, 3, 4}) EXPECT_EQ(Cell("TbBuild", id, "Param0"), Cell("TbBuild", 1, "Param0"));
}

TEST_F(RowsTest, MaterialsComeInBothKindsWithDescriptionsThatTheCodeKnows) {
  const auto& materials = Tables().TbCaiLiao;
  EXPECT_THAT(ValuesOf(materials.DataList(), &cfg::CaiLiao::Type), ElementsAre(0, 1));
  EXPECT_TRUE(std::ranges::any_of(materials.DataList(), [](const cfg::CaiLiao& material) {
    return material.Type == 0 && material.IsOpen == 0;
  }));

  // The list is matched one to one, so two materials can't share a description, and a new material
  // fails until its text id is added here.
  std::vector<std::string> intros;
  for (const cfg::CaiLiao& material : materials.DataList()) intros.push_back(material.Intro);
  EXPECT_THAT(intros, testing::UnorderedElementsAreArray(
                          SplitWords("2309 2310 2311 2312 2411 2412 2413 2414 2415 2416 2417 2612 2614")));
}

TEST_F(RowsTest, SuppliesAreUsableAndLastAsTheirEffectsExpect) {
  // SubType is text, hence the quotes. Supplies 1 and 13 are the only ones that may differ from
  // "2", and both must.
  EXPECT_THAT(IdsWhere(Tables().TbSupplies, [](const cfg::Supplies& row) { return row.SubType != "2"; }),
              ElementsAre(1, 13));
  // These must leave Param1 empty, though others may too, while supplies 8, 10 and 11 must hold a
  // whole number there.
  EXPECT_THAT(IdsWhere(Tables().TbSupplies, [](const cfg::Supplies& row) { return row.Param1.empty(); }),
              IsSupersetOf({1, 2, 4, 6, 7, 12, 13}));
  ExpectWholeNumbers("TbSupplies", "Param1", {8, 10, 11});
}

TEST_F(RowsTest, PropsAreUsedByDayOrAtNight) {
  // With only two values possible, the exact list of night props below also settles the rest: any
  // prop not in it is for the day.
  EXPECT_THAT(ValuesOf(Tables().TbProp.DataList(), &cfg::Prop::UseRange), ElementsAre(1, 2));
  EXPECT_THAT(IdsWhere(Tables().TbProp, [](const cfg::Prop& prop) { return prop.UseRange == 2; }),
              ElementsAre(1, 2, 3, 5, 6, 8, 18, 19, 20));
}

TEST_F(RowsTest, FourBuildingsHaveANightSkill) {
  const auto& buildings = Tables().TbBuild;
  // A filled Param0 marks a night skill, so a fifth building can't use that column for something
  // else. The skill and its description may appear on other buildings as well.
  EXPECT_THAT(IdsWhere(buildings, [](const cfg::Build& build) { return !build.Param0.empty(); }),
              ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(
      IdsWhere(buildings,
               [](const cfg::Build& build) { return !build.Skill.empty() && !build.SkillDesc.empty(); }),
      IsSupersetOf({1, 2, 3, 4}));
  for (const cfg::Build& build : buildings.DataList()) {
    EXPECT_TRUE(Tables().TbBuildGly.GetOrDefault(build.Id)) << build.Id;
  }
}

// A number written with "." is shown as a percentage.
TEST_F(RowsTest, BuildingsCountInWholeNumbers) {
  ExpectWholeNumbers("TbBuild", "Param0", {1, 2, 3, 4});
  ExpectWholeNumbers("TbBuildGly", "Param0", {2, 7, 8, 10});
  // The dormitory is checked in every value column, not just Param0, and its empty cells are
  // passed over.
  for (const cfg::Column& column : Tables().TbBuild["7"].ColumnsToRead()) {
    if (column.meaning != cfg::Meaning::kValue || column.Text().empty()) continue;
    EXPECT_TRUE(TryParseInt(column.Text())) << "The dormitory's " << column.name;
  }
}

TEST_F(RowsTest, RunRulesHaveTheirParameters) {
  const auto& rules = Tables().TbFaZhe;
  EXPECT_THAT(ValuesOf(rules.DataList(), &cfg::FaZhe::Type), ElementsAre(0, 1));
  for (const cfg::FaZhe& rule : rules.DataList()) EXPECT_GT(rule.Factor, 0) << rule.Id;

  ExpectWholeNumbers("TbFaZhe", "Param0", {1, 2, 3, 4, 5, 21, 24, 31, 32});
  ExpectNumbers("TbFaZhe", "Param0", {16, 17, 18, 19, 29, 33});
  ExpectNumbers("TbFaZhe", "Param1", {16, 19});
  ExpectNumbers("TbFaZhe", "Param2", {19});
  // This is the rule that ParametersAreNumbers excuses. Both of its parameters are pairs, and a
  // pair with equal ends is allowed.
  for (const std::string& batch : {rules[13].Param0, rules[13].Param1}) {
    EXPECT_LE(ParseIntPair(batch).lo, ParseIntPair(batch).hi);
  }
  // Bosses are timed by the ordinary night's length.
  EXPECT_GE(ParseInt(rules[24].Param0), Global(kNightLength));
}

// Each pile has exactly one cost: the first three take energy and add no infection, and those from
// 4 on do the reverse. A new pile with an energy cost therefore can't go at the end of the table.
TEST_F(RowsTest, APileCostsEitherEnergyOrInfection) {
  for (const cfg::LaJi& pile : Tables().TbLaJi.DataList()) {
    EXPECT_EQ(pile.EnergyCost > 0, pile.Id <= 3) << pile.Id;
    EXPECT_EQ(pile.GanranAdd > 0, pile.Id > 3) << pile.Id;
  }
}

TEST_F(RowsTest, APlaceShowsTwoKindsOfReward) {
  for (const cfg::TanSuo& place : Tables().TbTanSuo.DataList()) {
    // The size is tested first, so the two entries exist when they are compared. Only the first
    // two must differ; a later reward may repeat one of them.
    EXPECT_TRUE(place.Rewards.size() >= 2 && place.Rewards[0] != place.Rewards[1]) << place.Id;
  }
}

TEST_F(RowsTest, ReportsAreGreenYellowOrRed) {
  // A subset is enough, so a mark that no report uses is fine.
  EXPECT_THAT(ValuesOf(Tables().TbReport.DataList(), &cfg::Report::Mark), testing::IsSubsetOf({0, 1, 2}));
}

TEST_F(RowsTest, ResolutionsRunFromSmallToLarge) {
  const auto& sizes = Tables().TbResolution.DataList();
  // Stops the test on an empty table, because front() and back() need at least one row.
  ASSERT_FALSE(sizes.empty());
  // Only widths are ordered, and equal neighbours pass, so two sizes may share a width.
  EXPECT_TRUE(std::ranges::is_sorted(sizes, {}, &cfg::Resolution::Width));
  EXPECT_EQ(std::pair(sizes.front().Width, sizes.front().Height), std::pair(1280, 720));
  EXPECT_EQ(std::pair(sizes.back().Width, sizes.back().Height), std::pair(3840, 2160));
}

}  // namespace
}  // namespace velkaro
