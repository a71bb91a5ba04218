/*
 * Pages through lists with the side buttons and records each page shown as a digit in one string,
 * so the expected value is the whole history, including the page that opening shows. Refresh
 * supplies the list, the first item and the callback that fills the page; the buttons then move
 * from the current item and wrap at the ends. The last test looks at the two pages while they
 * slide.
 */
#include "ui/framework/lists/left_right_switcher.h"

#include "engine/ui/label.h"
#include "support/ui_test.h"

namespace velkaro {
namespace {

class PagerTest : public UiTest {
 protected:
  PagerTest() {
    mask = Ui().ShowModal(AddPrefab("Modal", R"(<Screen><Pager>
        <Label name="Page" behaviour="LeftRightSwitcher" size="300 200" page-space="20"/>
      </Pager></Screen>)"))
               .Child("Mask");
  }
  LeftRightSwitcher& Pager() { return mask->Get<LeftRightSwitcher>("Page"); }
  void Open(std::vector<int> numbers, int first) {
    Pager().Refresh(std::move(numbers), first, [this](int number) {
      shown += std::to_string(number);
      BaseUi::SetLabel(Pager().Self(), number);
    });
  }

  Ref<Object> mask;
  std::string shown;
};

TEST_F(PagerTest, WrapsBothWaysByPointerKeyboardAndGamepad) {
  Open({1, 2, 3}, 1);
  Tap("Modal/LeftBtn");
  EXPECT_TRUE(IsPlaying(AudioId("453")));
  // This key and the gamepad's Left merely move the focus to the other button, so they add no
  // digit; the confirming press turns the page.
  Key("d");
  Key("return");
  Frames(2);
  Key("return");
  Frames(2);
  Press(PadButton::Left);
  Press(PadButton::South);
  Frames(2);
  EXPECT_EQ(shown, "13121");
}

TEST_F(PagerTest, AStrangerLeadsToEitherEndAndOnlyTheLatestListCounts) {
  // 9 is shown although the list lacks it. From there left leads to the last item, 3, and in the
  // next list right leads to the first, 4.
  Open({1, 2, 3}, 9);
  Tap("Modal/LeftBtn");
  Open({4, 5}, 9);
  Tap("Modal/RightBtn");
  Open({7}, 7);
  Tap("Modal/RightBtn");
  EXPECT_EQ(shown, "939477");
}

TEST_F(PagerTest, FindsAnItemByWhatItIsAndNotByItsAddress) {
  const std::vector records{std::make_shared<int>(1), std::make_shared<int>(2), std::make_shared<int>(3)};
  // This pointer differs from the one in the list but holds an equal value. Compared by address it
  // would be a stranger, and the right button would lead to 1 instead of 3.
  Pager().Refresh(records, std::make_shared<int>(2),
                  [this](auto record) { shown += std::to_string(*record); });
  Tap("Modal/RightBtn");
  EXPECT_EQ(shown, "23");
}

TEST_F(PagerTest, TheOldPageSlidesOutBesideTheNewAndQuickTapsLeaveNothingAstray) {
  Open({1, 2, 3}, 1);
  Tap("Modal/RightBtn");
  Tap("Modal/RightBtn");
  Wait(0.1f);
  // The second tap came during the first slide, so page 1 must already be gone, leaving the
  // current page and the outgoing 2.
  ASSERT_EQ(mask->ChildCount(), 2);
  const Object& old = mask->ChildAt(1);
  EXPECT_EQ(old.Get<Label>().Text(), "2");
  EXPECT_LT(old.AnchoredPosition().x, 0);
  // One page width of 300 plus the page space of 20.
  EXPECT_NEAR(Pager().Self().Position().x - old.Position().x, 320, 0.01f);

  Wait(0.5f);
  EXPECT_EQ(mask->ChildCount(), 1);
  EXPECT_EQ(Pager().Self().AnchoredPosition(), Vec2(0));

  Tap("Modal/LeftBtn");
  EXPECT_LT(Pager().Self().AnchoredPosition().x, 0);
  Ui().CloseModal();
  // The modal closes in the middle of a slide; waiting past its end shows that the animation copes
  // with its page being gone.
  Wait(0.6f);
}

}  // namespace
}  // namespace velkaro
