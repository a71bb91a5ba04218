/*
 * Checks what the rules read out of the game's tables: which rules unlock what, how they change
 * the score and how numbers from a row become text in a description. The fixture loads the tables
 * before each test, and a test then sets the cells it depends on, or changes a copy of a row, so
 * that its expected values do not hang on the shipped ones. The test over the shipped descriptions
 * is the exception: it takes the rows as they are and looks for placeholders that were left
 * unfilled.
 */
#include "app/translation.h"
#include "camp/items/inventory_item.h"
#include "config/global_keys.h"
#include "config/tables.h"
#include "rules/ids.h"
#include "rules/param_show.h"
#include "rules/run_rules.h"
#include "rules/table_helper.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using TablesUtil::SetCell;
using testing::ElementsAre;

class TableRulesTest : public FreshTest {
 protected:
  TableRulesTest() { TablesUtil::Load(); }
};

// Joining the texts by a bar lets one string check their number, order and form at once, as in
// "50%|2|2".
std::string Shown(const FormatArgs& args) {
  std::vector<std::string> texts;
  for (const FormatArg& arg : args) texts.push_back(arg.Text());
  return Join(texts, "|");
}

TEST_F(TableRulesTest, RulesUnlockInTheirOwnOrderAndMultiplyTheScore) {
  const std::vector<int> rules{12, 10, 8};
  // Order counts in this comparison. The ids are not sorted: 4 and 5 come after 8.
  EXPECT_THAT(GameUtils::UnlockRoleIds(rules), ElementsAre("1", "2", "3", "6", "7", "8", "4", "5", "12"));
  EXPECT_THAT(GameUtils::UnlockWeaponIds(rules), ElementsAre("1", "2", "5", "6", "7"));

  SetCell("TbDifficult", "1", "InitScoreFactor", "2");
  SetCell("TbFaZhe", "8", "Factor", "1.5");
  SetCell("TbFaZhe", "10", "Factor", "0.25");
  // The difficulty's own factor is multiplied by that of each rule: 2 x 1.5 x 0.25 = 0.75. An
  // unknown rule throws instead of counting as 1.
  EXPECT_EQ(GameUtils::FaZheFactor(1, std::vector{8, 10}), 0.75f);
  EXPECT_THROW(GameUtils::FaZheFactor(1, std::vector{99}), Error);
}

TEST_F(TableRulesTest, RulesAreListedBySortAndWithoutTheNameless) {
  // A Sort of -1 brings these three to the front, where their order among equals can be seen.
  for (const char* id : {"20", "21", "22"}) SetCell("TbFaZhe", id, "Sort", "-1");
  SetCell("TbFaZhe", "20", "Name", "");
  // Rule 20 would come first, but it has lost its name and is left out.
  EXPECT_EQ(GameUtils::OpenFaZhe()[0]->Id, 21);
  EXPECT_EQ(GameUtils::OpenFaZhe()[1]->Id, 22);
  // Rules of equal Sort keep the order in which they were given, so 22 stays before 21 here, while
  // the open list above has them the other way round.
  EXPECT_THAT(GameUtils::SortFaZheIds({1, 22, 21}), ElementsAre(22, 21, 1));
}

TEST_F(TableRulesTest, ARulesHeadingHasTheColourOfItsKind) {
  // The pattern is set by the test so that the shipped wording can change freely. The factor 1.2
  // is shown as 120%.
  SetCell("TbLanguage", "2106", "English", "{0} x{1}");
  SetCell("TbFaZhe", "22", "Factor", "1.2");
  EXPECT_EQ(GameUtils::FaZheNameAndFactor(Tables().TbFaZhe[22]),
            "<color=#E76553>Bad Company</color><color=#EBEDCC><size=30> x120%</size></color>");
  EXPECT_THAT(GameUtils::FaZheNameAndFactor(Tables().TbFaZhe[1]), testing::StartsWith("<color=#4BCCD8>"));
}

TEST_F(TableRulesTest, ParametersWithAPointArePercentages) {
  EXPECT_EQ(GameUtils::ParamShow("12"), "12");
  EXPECT_EQ(GameUtils::ParamShow("0.15"), "15%");
  EXPECT_EQ(GameUtils::ParamShow("0.125"), "12.5%");
  EXPECT_EQ(GameUtils::ParamShow("0.0"), "0%");  // a share of nothing, as the lab's administrator gives
  // The flag makes a percentage of a number without a point, for rows in which a share happens to
  // be whole.
  EXPECT_EQ(GameUtils::ParamShow("1", true), "100%");
  // A comma is not a decimal point, and text that is not a number throws instead of showing a
  // wrong share.
  EXPECT_THROW(GameUtils::ParamShow("0,15", true), Error);
  // The lab's administrator: a mutant's nightly infection with the post filled, beside the rate without it.
  const FormatArgs lab = TableHelper::DescParams(Tables().TbBuildGly[kMutationLab.Key()]);
  // The count is asserted first, since the loop below would pass on an empty list.
  ASSERT_EQ(lab.size(), 2u);
  for (const FormatArg& share : lab) EXPECT_TRUE(share.Text().ends_with('%')) << share.Text();
}

TEST_F(TableRulesTest, ItemsAndZombiesShowTheirParameters) {
  // Works on a copy of the row, so one case does not change the table for the next. The first
  // parameter is the one given and the other two are "2".
  const auto zombie = [](const char* id, const char* first) {
    cfg::Zombie row = Tables().TbZombie[id];
    row.SkillParam0 = first;
    row.SkillParam1 = row.SkillParam2 = "2";
    return Shown(GameUtils::ParamsShow(row));
  };
  EXPECT_EQ(zombie("2", "0.5"), "50%|2|2");
  // The kind of zombie decides how its parameters are shown and how many. Here 0.5 stays a plain
  // number in spite of its point, while kind 14 shows its second parameter, 2, as 200%.
  EXPECT_EQ(zombie("6", "0.5"), "0.5|2");
  EXPECT_EQ(zombie("14", "1"), "1|200%|2");
  EXPECT_EQ(zombie("15", "0.5"), "0.5");
  // The third parameter is the id of another zombie, and its name is shown instead of the number.
  EXPECT_EQ(zombie("26", "1"), "1|2|Big Roach");
  EXPECT_EQ(zombie("27", "1"), "100%|2");

  SetCell("TbSupplies", "8", "Param0", "1");
  // A whole 1 is still shown as a share, so this parameter does not depend on a point in the
  // table.
  EXPECT_EQ(GameUtils::ParamsShow(Tables().TbSupplies[kBeer])[0].Text(), "100%");
  SetCell("TbProp", "9", "Param2", "1");
  EXPECT_EQ(GameUtils::ParamsShow(Tables().TbProp[kPiggyBank])[2].Text(), "100%");
  EXPECT_EQ(GameUtils::ParamsShow(Tables().TbProp[kCropDuster])[1].Text(), "1");
  EXPECT_EQ(Shown(TableHelper::DescParams(Tables().TbCaiLiao["1"])), "Vampire|Night Fiend");
}

TEST_F(TableRulesTest, FeaturesAndMutationsShowTheValueOfTheirLevel) {
  // The value of the level is 0.125. As a percentage it is 12.5, which rounds to the even 12%, and
  // as a plain number it is cut to two places, 0.12. The other parameter is 3, shown as 300% where
  // it is a share.
  const std::pair<int, const char*> features[] = {{1, "12%"},    {5, "0.12"}, {6, "12%|300%"}, {7, "3|0.12"},
                                                  {13, "12%|3"}, {16, "3"},   {18, "12%|3"}};
  for (const auto& [id, shown] : features) {
    cfg::WeaponFeature row = Tables().TbWeaponFeature[id];
    row.Levels.At(2) = "0.125";
    row.Param1 = "3";
    EXPECT_EQ(Shown(TableHelper::DescParams(row, 2)), shown) << id;
  }

  // This global is the second value shown for mutation 5, so the test fixes it.
  SetGlobal(kNightFiendInterval, "1.5");
  const std::pair<int, const char*> mutations[] = {{1, "25%"}, {4, "0.25"}, {5, "25%|1.5"}, {7, "0.25|0"}};
  for (const auto& [id, shown] : mutations) {
    cfg::ShengHua row = Tables().TbShengHua[id];
    row.Levels.At(10) = "0.25";
    // Levels 0 and 15 show the same value as level 10, the one that was set.
    for (const int level : {0, 10, 15}) EXPECT_EQ(Shown(TableHelper::DescParams(row, level)), shown) << id;
  }
}

TEST_F(TableRulesTest, EveryShippedDescriptionGetsAllItsParameters) {
  const auto expectFilled = [](const std::string& textId, const FormatArgs& args) {
    // A placeholder without a parameter leaves its opening brace in the text. The text id is
    // printed to show which row is at fault.
    EXPECT_THAT(Translate(TextId{textId}, args), testing::Not(testing::HasSubstr("{"))) << textId;
  };
  // The whole round is repeated for each language, since a translation can ask for parameters that
  // another leaves out.
  for (const I18NEnum language : I18NTranslation::ValidLanguages()) {
    I18NTranslation::SetLanguage(language);
    const cfg::Tables& all = Tables();
    for (const auto& row : all.TbSupplies.DataList()) expectFilled(row.Intro, GameUtils::ParamsShow(row));
    for (const auto& row : all.TbProp.DataList()) expectFilled(row.Intro, GameUtils::ParamsShow(row));
    for (const auto& row : all.TbZombie.DataList()) expectFilled(row.Skill, GameUtils::ParamsShow(row));
    for (const auto& row : all.TbCaiLiao.DataList()) expectFilled(row.Intro, TableHelper::DescParams(row));
    for (const auto& row : all.TbBuildGly.DataList()) expectFilled(row.Desc, TableHelper::DescParams(row));
    for (const auto& row : all.TbRole.DataList()) expectFilled(row.Desc, TableHelper::DescParams(row));
    for (const auto& row : all.TbFaZhe.DataList()) expectFilled(row.Desc, TableHelper::DescParams(row));
    for (const auto& row : all.TbShengHua.DataList()) expectFilled(row.Desc, TableHelper::DescParams(row, 1));
    for (const auto& row : all.TbWeaponFeature.DataList())
      expectFilled(row.Desc, TableHelper::DescParams(row, 1));
  }
}

TEST_F(TableRulesTest, AFeatureFitsItsOwnWeaponOrAll) {
  cfg::WeaponFeature feature;
  const ItemPtr pistol = InventoryItem::GetNewWeaponItem("3");
  // Type 0 fits any weapon, 3 is the pistol's own type and 4 belongs to another.
  for (const auto& [type, fits] : {std::pair{0, true}, {3, true}, {4, false}}) {
    feature.WeaponType = type;
    EXPECT_EQ(TableHelper::WeaponFeatureMatch(feature, *pistol), fits) << type;
  }
}

}  // namespace
}  // namespace velkaro
