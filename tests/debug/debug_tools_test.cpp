/*
 * Drives the two debug dialogs through the interface, as a person would, and compares what they
 * show with the live tables, camp and preferences. The table editor tests choose a table, edit
 * cells of a grid line and tap Save; values are read before and after, to show when an edit takes
 * effect. The cheat dialog tests start from a running day, fill in a field and tap its button.
 * Both fixtures open their dialog in the constructor, so a test begins with it on screen.
 */
#include "app/preference_keys.h"
#include "camp/camp_manager.h"
#include "config/global.h"
#include "config/global_keys.h"
#include "debug/change_config_modal.h"
#include "debug/gm_tool_modal.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "rules/ids.h"
#include "support/game_test.h"
#include "ui/day/day_fixture.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

const std::string kGrid = "ChangeConfigModal/ConfigList/Viewport/Content";

class TableEditorTest : public GameTest {
 protected:
  TableEditorTest() {
    BootToTitle();
    velkaro::Canvas().ShowModal(ChangeConfigModal::kTemplate);
  }
  // The list names its entries after the tables, so the table's name completes the path.
  void Choose(const std::string& table) { Tap("ChangeConfigModal/TableList/Viewport/Content/" + table); }
  // The grid row that shows the table's row of that key, and how many rows the grid has.
  Object& LineOf(const std::string& key) const {
    // Lines already doomed are passed over, so a key is not found in a line about to go. The child
    // count is checked before front(), which must not be called on an empty list.
    for (const Ref<Object>& line : At(kGrid).Children()) {
      if (!line->IsDoomed() && line->ChildCount() > 0 && Text(*line->Children().front()) == key) return *line;
    }
    throw Error("No line shows {}", key);
  }
  // This overload would hide the inherited Text, which takes a path; the using line below keeps
  // both callable.
  std::string Text(const Object& cell) const { return cell.TryGetInChildren<Label>()->PlainText(); }
  using GameTest::Text;
  // The cells are named after their columns. This changes the field alone; the table stays as it
  // was until Save is tapped.
  static void Edit(Object& line, std::string_view column, std::string_view text) {
    line.Get<TextField>(column).SetText(text);
  }
  size_t Lines() const { return At(kGrid).ChildCount(); }
};

TEST_F(TableEditorTest, TheGlobalTableIsEditedInPlaceAndReadAfresh) {
  Tap("ChangeConfigModal/Save");  // with no table chosen
  EXPECT_TRUE(IsShown("ChangeConfigModal/Hint"));

  Choose("TbGlobalConfig");
  std::vector<std::string> header;
  for (const Ref<Object>& cell : At(kGrid).Children().front()->Children()) header.push_back(cell->Name());
  EXPECT_THAT(header, ElementsAre("Id", "Name", "Value", "Value2", "Unit", "Desc"));
  // Child 0 is the header, so child 1 is the table's first row.
  Object& line = *At(kGrid).Children().at(1);
  const std::string name = Text(line.Child("Name"));
  // The id and name are plain labels, while the description can be edited.
  EXPECT_FALSE(line.Child("Id").Has<TextField>());
  EXPECT_FALSE(line.Child("Name").Has<TextField>());
  EXPECT_TRUE(line.Child("Desc").Has<TextField>());

  // The row is looked up by the setting's name, but the grid is searched by the id in its first
  // column.
  Edit(LineOf(std::to_string(Tables().TbGlobalConfig[kNightLength.name].Id)), "Value", "45");
  // The old value of 30 must still hold here, as typing 45 is not yet saving it. After Save the
  // same call has to give 45, so the setting may not be cached from before.
  EXPECT_EQ(Global(kNightLength), 30);
  Tap("ChangeConfigModal/Save");
  EXPECT_EQ(Global(kNightLength), 45);
  EXPECT_EQ(Text(line.Child("Name")), name);
}

// The language table is keyed by text in its first column: each line writes into the row it shows.
TEST_F(TableEditorTest, TheLanguageTableOpensAPageAtATimeAndSavesIntoTheRightRows) {
  Choose("TbLanguage");
  // One line for the header and one for each row of the first page.
  EXPECT_EQ(Lines(), 1 + ChangeConfigModal::kPageRows);
  // Height 0 is the bottom of the list, and reaching it brings the second page. The header is not
  // repeated, hence one plus two pages.
  At("ChangeConfigModal/ConfigList").Get<ScrollView>().SetNormalizedPosition({0, 0});
  Frames();
  EXPECT_EQ(Lines(), 1 + 2 * ChangeConfigModal::kPageRows);

  // Counting from 0, this row is the fourth of the second page, so it has a line only after the
  // scroll. It is held by reference and read again after Save, which therefore has to write into
  // the existing row.
  const cfg::Language& far = Tables().TbLanguage.DataList().at(ChangeConfigModal::kPageRows + 3);
  // A copy, since a reference would follow any change and the comparison below could not fail.
  const std::string untouched = Tables().TbLanguage.DataList().at(1).English;
  Edit(LineOf(far.Id), "English", "Edited");
  Tap("ChangeConfigModal/Save");
  EXPECT_EQ(far.English, "Edited");
  EXPECT_EQ(Tables().TbLanguage.DataList().at(1).English, untouched);

  // Numbers and flags are shown, not edited; switching tables shows the new one.
  Choose("TbFaZhe");
  Object& rule = LineOf(std::to_string(Tables().TbFaZhe.DataList().front().Id));
  EXPECT_FALSE(rule.Child("Sort").Has<TextField>());
  EXPECT_TRUE(rule.Child("Param0").Has<TextField>());
  Tap("ChangeConfigModal/Save");
}

class CheatDialogTest : public DayTest {
 protected:
  CheatDialogTest() {
    EnterDay();
    velkaro::Canvas().ShowModal(GMToolModal::kTemplate);
  }
  void Enter(const std::string& field, const std::string& text) {
    At("GMToolModal/Content/" + field).Get<TextField>().SetText(text);
  }
};

TEST_F(CheatDialogTest, AZombieKindComesOnceAndThePlainOneNever) {
  const std::vector<std::string> before = Camp().ZombieStorage();
  // The plain kind, a number expected to be refused and a known number with a space before it all
  // leave the dialog open and the storage as it was.
  for (const std::string& refused :
       {std::string(kPlainZombie.Key()), std::string("999"), std::string(" 7")}) {
    Enter("Id", refused);
    Tap("GMToolModal/Content/Button");
    EXPECT_TRUE(IsShown("GMToolModal")) << refused;
    EXPECT_EQ(Camp().ZombieStorage(), before) << refused;
  }
  Enter("Id", "7");
  Tap("GMToolModal/Content/Button");
  // An accepted id closes the dialog, whereas a refused one leaves it up.
  EXPECT_FALSE(Find("GMToolModal"));
  EXPECT_EQ(Camp().ZombieStorage().front(), "7");

  // The dialog closed itself, so it is opened again to try the same id a second time. The count of
  // one then shows that the repeat was refused.
  velkaro::Canvas().ShowModal(GMToolModal::kTemplate);
  Enter("Id", "7");
  Tap("GMToolModal/Content/Button");
  EXPECT_TRUE(IsShown("GMToolModal"));
  EXPECT_EQ(std::ranges::count(Camp().ZombieStorage(), "7"), 1);
}

TEST_F(CheatDialogTest, SuppliesAndPropsComeInTwos) {
  const int food = Camp().Warehouse().FoodNum();
  const int water = Camp().Warehouse().WaterNum();
  // The three entries together raise food by two and water by two: from 5 and 4, say, to 7 and 6.
  // An entry that added to both each time would overshoot.
  for (const char* supply : {"1", "13", "nothing"}) {
    Enter("SupplierInput", supply);
    Tap("GMToolModal/Content/SupplierInput/OkBtn");
  }
  EXPECT_EQ(Camp().Warehouse().FoodNum(), food + 2);
  EXPECT_EQ(Camp().Warehouse().WaterNum(), water + 2);
  const int props = Camp().Warehouse().Num(ItemType::Prop, kPiggyBank.Key());
  Enter("PropInput", std::string(kPiggyBank.Key()));
  Tap("GMToolModal/Content/PropInput/OkBtn");
  EXPECT_EQ(Camp().Warehouse().Num(ItemType::Prop, kPiggyBank.Key()), props + 2);
}

TEST_F(CheatDialogTest, WipingLeavesNothingStored) {
  // Without a saved run to begin with, finding none afterwards would prove nothing.
  ASSERT_TRUE(Prefs().Has(kSavedRunKey));
  Tap("GMToolModal/Content/ClearGuideBtn");
  EXPECT_EQ(Text("UiTip"), "Reset");
  // A second reader on the same folder sees what is on disk, so a wipe that reached only the
  // preferences in memory would fail.
  const Preferences onDisk(DataFolder());
  for (const std::string_view key : {kSavedRunKey, kLifetimeRecordKey, kDayGuideDoneKey}) {
    EXPECT_FALSE(Prefs().Has(key)) << key;
    EXPECT_FALSE(onDisk.Has(key)) << key;
  }
}

}  // namespace
}  // namespace velkaro
