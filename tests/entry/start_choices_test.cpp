/*
 * Checks how the run setup picks the start occupation and weapon, with no rules unlocked by the
 * fixture. A list opens from the Arrow in its box, while a tap on the box itself goes straight to
 * the page of what is chosen. The pages write StartRoleId and StartWeaponId in RunSetup(), and the
 * lists and boxes must follow what is set there.
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "app/translation.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "config/tables.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "support/game_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class StartChoicesTest : public GameTest {
 protected:
  StartChoicesTest() {
    BootToTitle();
    PersistentData::SetBool(kDayGuideDoneKey, true);
    Stats().IsFaZheAdLooked = true;
    Tap("EnterPanel/Screen/NewGame");
    Tap("DifficultChooseModal/Content/OkBtn");
    Wait(2);
  }
  // Gives the names of the greyed items in list order, so the front is the first locked one. The
  // dialog has to be open.
  std::vector<std::string> Locked(const std::string& list) const {
    std::vector<std::string> names;
    for (const Ref<Object>& item : At(list + "/Content/List/Viewport/Content").Children()) {
      if (item->Child("Disable").IsActiveSelf()) names.push_back(Text(item->Child("Name")));
    }
    return names;
  }
  // Declaring this overload hides the Text() of GameTest, so the using-declaration after it brings
  // back the form that takes a path.
  std::string Text(const Object& label) const { return label.TryGetInChildren<Label>()->PlainText(); }
  using GameTest::Text;
  Object& Item(const std::string& list, int index) const {
    return *At(list + "/Content/List/Viewport/Content").Children().at(index);
  }
};

TEST_F(StartChoicesTest, WithoutRulesOnlyTheFirstThreeOccupationsAreFree) {
  Tap("FaZheConfigModal/List/Occ/Arrow");
  const std::vector<std::string> locked = Locked("FaZheConfigOccModal");
  EXPECT_EQ(locked.size(), 9);
  // The first locked name belongs to index 3, so indexes 0 to 2 are free and the 9 locked ones
  // come after them.
  EXPECT_EQ(locked.front(), Text(Item("FaZheConfigOccModal", 3).Child("Name")));
  Key("escape");
  Tap("FaZheConfigModal/List/Weapon/Arrow");
  EXPECT_EQ(Locked("FaZheConfigWeaponModal").size(), 6);
}

TEST_F(StartChoicesTest, AnItemOpensItsDetailAndTheListFollowsWhatIsChosenThere) {
  Tap("FaZheConfigModal/List/Occ/Arrow");
  EXPECT_TRUE(Item("FaZheConfigOccModal", 0).Get<Toggle>().IsOn());
  Tap(Item("FaZheConfigOccModal", 1));
  EXPECT_TRUE(IsShown("FaZheConfigOccDetailModal"));
  Key("escape");
  // Back on top, the list ticks the occupation of the setup again.
  EXPECT_TRUE(Item("FaZheConfigOccModal", 0).Get<Toggle>().IsOn());
  Key("escape");
  EXPECT_EQ(RunSetup().StartRoleId, "1");

  Tap("FaZheConfigModal/List/Occ/Arrow");
  Tap(Item("FaZheConfigOccModal", 2));
  Tap("FaZheConfigOccDetailModal/Content/ChooseBtn");
  // ChooseBtn has already written the role, index 2 giving id "3"; the list's OkBtn must then keep
  // it.
  EXPECT_EQ(RunSetup().StartRoleId, "3");
  EXPECT_TRUE(Item("FaZheConfigOccModal", 2).Get<Toggle>().IsOn());
  Tap("FaZheConfigOccModal/Content/OkBtn");
  EXPECT_EQ(RunSetup().StartRoleId, "3");
}

TEST_F(StartChoicesTest, TheDetailChoosesWhatIsFreeAndNamesTheRuleForTheRest) {
  Tap("FaZheConfigModal/List/Occ");
  EXPECT_FALSE(IsShown("FaZheConfigOccDetailModal/Content/ChooseBtn"));
  EXPECT_EQ(Text("FaZheConfigOccDetailModal/Content/Tip"), "This is the occupation you start with.");

  Tap("FaZheConfigOccDetailModal/Content/LeftBtn");  // round to the last of all
  Wait(1);
  EXPECT_FALSE(IsShown("FaZheConfigOccDetailModal/Content/ChooseBtn"));
  EXPECT_THAT(Text("FaZheConfigOccDetailModal/Content/Tip"), testing::StartsWith("Turn on the rule"));

  // From the last page, the first turn right wraps to occupation "1" and the second reaches "2",
  // which is free.
  Tap("FaZheConfigOccDetailModal/Content/RightBtn");
  Wait(1);
  Tap("FaZheConfigOccDetailModal/Content/RightBtn");
  Wait(1);
  Tap("FaZheConfigOccDetailModal/Content/ChooseBtn");
  EXPECT_EQ(RunSetup().StartRoleId, "2");
  EXPECT_FALSE(Find("FaZheConfigOccDetailModal"));

  const std::string firstWeapon = RunSetup().StartWeaponId;
  Tap("FaZheConfigModal/List/Weapon");
  // How many locked weapons lie on the way is left open, so pages are turned until one can be
  // chosen. The cap of 20 ends the loop if none can.
  for (int page = 0; page < 20 && !IsShown("FaZheConfigWeaponDetailModal/Content/ChooseBtn"); ++page) {
    Tap("FaZheConfigWeaponDetailModal/Content/RightBtn");
    Wait(1);
  }
  Tap("FaZheConfigWeaponDetailModal/Content/ChooseBtn");
  EXPECT_NE(RunSetup().StartWeaponId, firstWeapon);
}

// The weapon is shown at the level that the chosen rule gives it, on its page and in the setup's box alike.
TEST_F(StartChoicesTest, TheWeaponIsShownAtTheLevelOfItsRule) {
  // The table cell and the rule are both set before the tap that opens the page. The assignment
  // replaces the whole list of open rules, so this rule is the single one in force.
  TablesUtil::SetCell("TbFaZhe", "2", "Param0", "");
  RunSetup().OpenFaZheIds = {static_cast<int>(RuleId::kStartWeaponLevel)};
  Tap("FaZheConfigModal/List/Weapon");
  EXPECT_EQ(Text("FaZheConfigWeaponDetailModal/Content/Mask/Weapon/Head/Lv"), "Lv.10");
  EXPECT_EQ(Text("FaZheConfigWeaponDetailModal/Content/Tip"), Translate(TextId{"2149"}));
  Key("escape");
  EXPECT_EQ(Text("FaZheConfigModal/List/Weapon/Weapon/Level"), "Lv.10");
}

}  // namespace
}  // namespace velkaro
