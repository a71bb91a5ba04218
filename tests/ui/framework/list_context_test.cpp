/*
 * Fills lists with lettered rows and checks their order, reuse, scrolling and entrance. Open
 * builds a modal around a list and returns its context, a refresh creates the rows through a
 * binding callback, and Bind gives each row its label and a click that adds its letter to taps.
 * Shown reads the labels back in row order. Rows are 200 by 100 with a gap of 10 in a view of 450
 * by 250, and the expected scroll distances follow from these sizes.
 */
#include "ui/framework/lists/list_context.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget.h"
#include "support/ui_test.h"

namespace velkaro {
namespace {

using Words = std::vector<std::string>;
constexpr AudioId kRowEntersSound{"324"};

class ListTest : public UiTest, public Tracked {
 public:
  void Bind(const std::string& word, Object& row) {
    BaseUi::SetLabel(row, word);
    BaseUi::AddEventListener(row).OnClick(this, [this, word] { taps += word; });
  }

 protected:
  ListTest() {
    AddPrefab("Row", R"(<Box behaviour="Toggle" size="200 100"><Label name="Content" size="fill"/></Box>)");
  }

  // A modal with a list whose view is 450 wide and 250 high.
  ListContext& Open(std::string_view attributes = {}) {
    const std::string path = AddPrefab("Modal", fmt::format(R"(<Screen>
        <ScrollList name="List" item="Prefabs/Row" size="450 250" padding="0" gap="10" {}/>
        <Box name="None"/><Box name="Some"/><Box name="More"/>
      </Screen>)",
                                                            attributes));
    return Ui().ShowModal(path).Get<ListContext>("List/Viewport/Content");
  }
  ListContext& OpenEntrance() { return Open(R"(layout="row" scroll="horizontal")").SetEnterAnim(); }
  auto Binder() { return std::bind_front(&ListTest::Bind, this); }
  ScrollView& Scroll() { return At("Modal/List").Get<ScrollView>(); }
  bool IsActive(std::string_view part) { return Ui().ActiveModal()->Child(part).IsActive(); }
  static std::string Shown(const ListContext& list) {
    std::string words;
    for (const Ref<Object>& row : list.Rows()) words += row->TryGetInChildren<Label>()->Text();
    return words;
  }
  static float OpacityOfRow(const ListContext& list, size_t index) {
    // The entrance fades the row's Content child, so the opacity is read there and not on the row
    // itself.
    return list.Rows().at(index)->Get<Widget>("Content").Opacity();
  }

  const Words kSix{"a", "b", "c", "d", "e", "f"};
  std::string taps;
};

TEST_F(ListTest, RefreshReplacesAddAppendsAndOnlyTheItemsDecideTheEmptyMarkers) {
  ListContext& list = Open(R"(empty-show="None" empty-hide="Some")");
  list.RefreshCount(3, [](int number, Object& row) { BaseUi::SetLabel(row, number); });
  EXPECT_EQ(Shown(list), "012");
  // The last argument picks the items to leave out, so "c" to "f" are dropped.
  list.Refresh(kSix, Binder(), [](const std::string& word) { return word > "b"; });
  EXPECT_EQ(Shown(list), "ab");

  list.Refresh(kSix, Binder(), [](const std::string&) { return true; });
  // No row was made, but the list of items was not empty, so the markers stay as for a filled
  // list.
  EXPECT_TRUE(IsActive("Some") && !IsActive("None"));
  list.Refresh(Words{}, Binder());
  // Add leaves the markers alone: they still tell of the empty Refresh before it, although two
  // rows now exist.
  list.Add(Words{"x"}, Binder());
  list.Add(Words{"y"}, Binder());
  Frames();
  EXPECT_EQ(Shown(list), "xy");
  EXPECT_TRUE(!IsActive("Some") && IsActive("None"));
}

TEST_F(ListTest, AHiddenListCanBeFilledAndKeepsItsHeader) {
  // Header survives each refresh because keep names it, while Sample goes with the first one.
  auto& list = OnCanvas(R"(<ItemList item="Prefabs/Row" keep="Header" padding="5" active="false">
      <Label name="Header" literal="#"/><Label name="Sample" literal="?"/></ItemList>)")
                   .Get<ListContext>();
  list.Refresh(Words{"a"}, Binder());
  list.Refresh(Words{"b", "c"}, Binder());
  EXPECT_EQ(Shown(list), "#bc");
  // The padding of 5 at both ends, three rows of 100 and two gaps of 12, which is the gap when the
  // markup sets none: 334.
  EXPECT_EQ(list.CalContentHeight(3), 5 + 5 + 3 * 100 + 2 * 12);
}

TEST_F(ListTest, RefreshExistReusesReordersAndDropsRowsByKey) {
  ListContext& list = Open();
  const auto made = [&](const Words& words) {
    std::string fresh;
    const auto bind = [&](const std::string& word, Object& row, bool isNew) {
      BaseUi::SetLabel(row, word);
      if (isNew) fresh += word;
    };
    // The key function is the identity, so a word is its own key. Binding also runs for reused
    // rows, and isNew tells the two apart.
    list.RefreshExist(words, bind, std::identity());
    return fresh;
  };
  // The repeated "a" brings no second new row.
  EXPECT_EQ(made({"a", "b", "c", "a"}), "abc");
  EXPECT_EQ(made({"b", "a"}), "");
  EXPECT_EQ(Shown(list), "ba");
  // The old "c" lasts until the end of the frame, and must not be taken for a living row.
  EXPECT_EQ(made({"a", "c"}), "c");
  EXPECT_EQ(made({"a", "c"}), "");
  Frames();
  EXPECT_EQ(Shown(list), "ac");
}

TEST_F(ListTest, ToggleRowsAreOneChoice) {
  ListContext& list = Open();
  list.RefreshWithToggle(kSix, Binder());
  Tap("Modal/List/Viewport/Content/#1");
  Tap("Modal/List/Viewport/Content/#4");
  std::string on;
  // Tapping row 4 must have switched row 1 off again.
  for (const Ref<Object>& row : list.Rows()) on += row->Get<Toggle>().IsOn() ? "1" : "0";
  EXPECT_EQ(on, "000010");
}

TEST_F(ListTest, ADragScrollsWithoutTappingAndTheArrowSaysWhetherMoreLiesBelow) {
  ListContext& list = Open(R"(down-arrow="More")");
  list.Refresh(kSix, Binder());
  Frames(2);
  // The arrow stays off until the list is first scrolled, even though six rows take 650 of height
  // in a view of 250.
  EXPECT_FALSE(IsActive("More"));

  Drag({800, 450}, {800, 490});
  EXPECT_TRUE(IsActive("More"));
  // The drag is longer than the distance left, so the list must stop exactly at its range. Both
  // drags begin on a row, yet neither may count as a tap.
  Drag({800, 430}, {800, 1000});
  EXPECT_FALSE(IsActive("More"));
  EXPECT_EQ(list.Self().AnchoredPosition().y, Scroll().Range().y);
  EXPECT_EQ(taps, "");
  TapAt({800, 450});
  EXPECT_EQ(taps, "f");
}

TEST_F(ListTest, TheKeyboardAndTheGamepadReachRowsOutOfView) {
  ListContext& list = Open();
  list.Refresh(kSix, Binder());
  // Hovering the first row gives the keys their starting point; five steps down then reach "f",
  // far below the view.
  Hover("Modal/List/Viewport/Content/#0");
  for (int step = 0; step < 5; ++step) Key("s");
  Key("return");
  Frames(2);
  EXPECT_EQ(taps, "f");

  for (int step = 0; step < 5; ++step) Press(PadButton::Up);
  Press(PadButton::South);
  Frames(2);
  EXPECT_EQ(taps, "fa");
}

TEST_F(ListTest, DownScrollGlidesOneRowAndStopsAtTheEnd) {
  ListContext& list = Open();
  const auto scrolledBy = [&](float height) {
    list.DownScroll(height);
    Wait(0.4f);
    return list.Self().AnchoredPosition().y;
  };
  list.Refresh(Words{"a"}, Binder());
  // A single row of 100 fits in the view, so there is nothing to scroll.
  EXPECT_EQ(scrolledBy(100), 0);

  list.Refresh(kSix, Binder());
  // The third row spans 220 to 320 and the view ends at 250, so a row that is partly visible does
  // not count as in the viewport.
  EXPECT_FALSE(list.IsChildInViewport(*list.Rows()[2]));
  // The gap is added to the height given: 100 + 10. The second call would go far past the end and
  // stops at the 400 by which the content exceeds the view.
  EXPECT_NEAR(scrolledBy(100), 110, 0.01f);
  EXPECT_TRUE(list.IsChildInViewport(*list.Rows()[2]));
  EXPECT_NEAR(scrolledBy(1000), 650 - 250, 0.01f);
}

TEST_F(ListTest, RowsEnterInTurnAndTheViewFollowsThoseBeyondIt) {
  ListContext& list = OpenEntrance();
  list.Refresh(Words{"a", "b", "c", "d"}, Binder());
  Wait(0.35f);
  // The first row also waits its turn: its sound starts between 0.35 and 0.45 seconds after the
  // refresh.
  EXPECT_EQ(OpacityOfRow(list, 0), 0);
  EXPECT_FALSE(IsPlaying(kRowEntersSound));
  Wait(0.1f);
  EXPECT_TRUE(IsPlaying(kRowEntersSound));

  Wait(1.1f);
  EXPECT_EQ(OpacityOfRow(list, 2), 1);
  EXPECT_EQ(OpacityOfRow(list, 3), 0);
  // The view has not moved for the first three rows. The fourth shifts it by one row and gap, 200
  // + 10, and the row added later by another 210.
  EXPECT_EQ(list.Self().AnchoredPosition().x, 0);
  Wait(0.5f);
  EXPECT_NEAR(list.Self().AnchoredPosition().x, -210, 0.01f);

  list.Add(Words{"e"}, Binder());
  Wait(0.8f);
  EXPECT_NEAR(list.Self().AnchoredPosition().x, -420, 0.01f);
}

TEST_F(ListTest, AnEntranceEndsWithItsDialog) {
  OpenEntrance().Refresh(kSix, Binder());
  Ui().CloseModal();
  // Checked on every frame, because a sound that started and ended between two looks would be
  // missed.
  for (int frame = 0; frame < 90; ++frame) {
    Frames();
    ASSERT_FALSE(IsPlaying(kRowEntersSound));
  }
}

TEST_F(ListTest, AnEntranceLeavesAListThatFitsWhereItIs) {
  // Floating rows fit the view although the later ones count as lying beyond it.
  ListContext& list = OpenEntrance();
  list.Refresh(Words{"a", "b", "c", "d"},
               [](const std::string& word, Object& row) { row.Get<Widget>().SetFloating(word != "a"); });
  Wait(2.2f);
  EXPECT_EQ(list.Self().AnchoredPosition(), Vec2(0));
}

}  // namespace
}  // namespace velkaro
