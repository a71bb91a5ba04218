/*
 * Puts items into the start slots and the forbidden slots of the run setup and checks which item
 * ends up where. Both dialogs work alike: a tap on a listed item opens its page, ChooseBtn there
 * puts it into a slot and RemoveBtn takes it out. The fixture's helpers take the dialog's name, so
 * one set of them serves both. Results are read from the dialog's slots or from RunSetup().
 */
#include "app/persistent_data.h"
#include "app/preference_keys.h"
#include "camp/lifetime/stat_data.h"
#include "camp/setup/card_list_manage.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

class StartItemsTest : public GameTest {
 protected:
  StartItemsTest() {
    BootToTitle();
    PersistentData::SetBool(kDayGuideDoneKey, true);
    Stats().unlockFaZheIds = Stats().lastOpenFaZheIds = {6, 7};
    Stats().IsFaZheAdLooked = true;
    Tap("EnterPanel/Screen/NewGame");
    Tap("DifficultChooseModal/Content/OkBtn");
    Wait(2);
  }
  Object& Choosable(const std::string& dialog, int index) const {
    return *At(dialog + "/Content/List/Viewport/Content").Children().at(index);
  }
  // Slots count from 1, unlike the listed items, which count from 0. An empty slot reads "-".
  std::string Slot(const std::string& dialog, int number) const {
    const std::string slot = fmt::format("{}/Content/ChooseList/{}", dialog, number);
    return IsShown(slot + "/Empty") ? "-" : Text(slot + "/Name");
  }
  // Adds the choosable item of that index from its detail, and leaves the detail.
  void Add(const std::string& dialog, int index) {
    // Cutting the 5 letters of "Modal" leads to the page's name: FaZheConfigForbidModal becomes
    // FaZheConfigForbidDetailModal. ChooseBtn leaves this page open, so escape has to close it
    // before the next item can be tapped.
    Tap(Choosable(dialog, index));
    Tap(dialog.substr(0, dialog.size() - 5) + "DetailModal/Content/ChooseBtn");
    Key("escape");
  }
  std::string NameOf(const std::string& dialog, int index) const {
    return Choosable(dialog, index).Child("Name").TryGetInChildren<Label>()->PlainText();
  }
};

constexpr std::string_view kStart = "FaZheConfigInventoryModal";

TEST_F(StartItemsTest, SlotsFillInOrderAndAGapIsFilledFirst) {
  // The helpers take a std::string, to which a string_view does not convert by itself.
  const std::string dialog(kStart);
  Tap("FaZheConfigModal/List/Inventory/Arrow");
  Add(dialog, 0);
  Add(dialog, 1);
  Add(dialog, 2);
  const std::string a = NameOf(dialog, 0), b = NameOf(dialog, 1), c = NameOf(dialog, 2),
                    d = NameOf(dialog, 3);
  EXPECT_EQ(Slot(dialog, 2), b);
  // The slots hold a, b, c. Removing the second must leave a gap rather than move c up, and the
  // next item, d, goes into that gap: a, d, c.
  Tap(dialog + "/Content/ChooseList/2/Remove");
  EXPECT_EQ(Slot(dialog, 2), "-");

  // Full slots refuse a fourth item, though the button only looks disabled.
  Add(dialog, 3);
  EXPECT_THAT(std::vector({Slot(dialog, 1), Slot(dialog, 2), Slot(dialog, 3)}), ElementsAre(a, d, c));
  Tap(Choosable(dialog, 4));
  EXPECT_FALSE(At("FaZheConfigInventoryDetailModal/Content/ChooseBtn").Get<Button>().IsInteractable());
  Tap("FaZheConfigInventoryDetailModal/Content/ChooseBtn");
  EXPECT_EQ(Text("UiTip"), "All three start slots are full");
  Key("escape");
  Tap(dialog + "/Content/OkBtn");
  EXPECT_EQ(RunSetup().StartInventorys.size(), 3);
}

TEST_F(StartItemsTest, AnItemCanBeBothAStartItemAndAForbiddenOne) {
  Tap("FaZheConfigModal/List/Inventory/Arrow");
  Add(std::string(kStart), 0);
  Tap(std::string(kStart) + "/Content/OkBtn");
  Tap("FaZheConfigModal/List/PingBi/Arrow");
  Add("FaZheConfigForbidModal", 0);
  Tap("FaZheConfigForbidModal/Content/OkBtn");
  // Stops the test if either slot is empty, because the next line dereferences both.
  ASSERT_TRUE(RunSetup().StartInventorys.at(0) && RunSetup().ForbidInventorys.at(0));
  EXPECT_EQ(RunSetup().StartInventorys[0]->ID, RunSetup().ForbidInventorys[0]->ID);

  // From the setup screen's box, the item's own page takes it out and closes.
  Tap("FaZheConfigModal/List/Inventory/Inventory/#0");
  EXPECT_FALSE(IsShown("FaZheConfigInventoryDetailModal/Content/LeftBtn"));
  EXPECT_TRUE(IsShown("FaZheConfigInventoryDetailModal/Content/Tip"));
  // It may be put back, so taking it out is not red.
  EXPECT_NE(Find("FaZheConfigInventoryDetailModal/Content/RemoveBtn")->Get<Image>().GetPicture()->Name(),
            "Ui/button-danger");
  Tap("FaZheConfigInventoryDetailModal/Content/RemoveBtn");
  EXPECT_FALSE(Find("FaZheConfigInventoryDetailModal"));
  EXPECT_TRUE(IsShown("FaZheConfigModal/List/Inventory/Empty"));
}

TEST_F(StartItemsTest, ThePageNamesTheKindOfItem) {
  Tap("FaZheConfigModal/List/Inventory/Arrow");
  Tap(Choosable(std::string(kStart), 0));
  EXPECT_EQ(Text("FaZheConfigInventoryDetailModal/Content/Mask/Det/Type"), "Supply");
  const int items = static_cast<int>(CardListManage::StartChooseableInventorys().size());
  // A turn left from the first item wraps to the last, so the two checks see both ends of the
  // list.
  Tap("FaZheConfigInventoryDetailModal/Content/LeftBtn");
  Wait(1);
  EXPECT_EQ(Text("FaZheConfigInventoryDetailModal/Content/Mask/Det/Type"), "Item");
  EXPECT_GT(items, 3);
}

// Once in a slot, the item offers only to come out again, so it never takes two slots; the next page offers
// its own item.
TEST_F(StartItemsTest, AnItemInASlotCannotBeChosenTwice) {
  const std::string detail = "FaZheConfigForbidDetailModal/Content/";
  Tap("FaZheConfigModal/List/PingBi/Arrow");
  Tap(Choosable("FaZheConfigForbidModal", 0));
  Tap(detail + "ChooseBtn");
  EXPECT_FALSE(IsShown(detail + "ChooseBtn"));
  EXPECT_TRUE(IsShown(detail + "RemoveBtn"));
  EXPECT_TRUE(IsShown(detail + "Tip"));
  // Paging away and back shows the item afresh, and its page must still know that it holds a slot.
  Tap(detail + "RightBtn");
  Wait(1);
  EXPECT_TRUE(IsShown(detail + "ChooseBtn"));
  EXPECT_FALSE(IsShown(detail + "RemoveBtn"));
  Tap(detail + "LeftBtn");
  Wait(1);
  EXPECT_FALSE(IsShown(detail + "ChooseBtn"));
  // A slot may be empty, so the slots that hold an item are counted instead of taking the size of
  // the list.
  EXPECT_EQ(std::ranges::count_if(RunSetup().ForbidInventorys, IsItem), 1);
}

}  // namespace
}  // namespace velkaro
