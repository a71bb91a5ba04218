/*
 * Checks the helpers that the screens share: tweens tied to a screen, tags, clearing of lists,
 * texts and views that follow the language, and geometry. Each case builds a small tree on the
 * canvas from markup, or uses Ui() directly, calls one helper and reads the tree back. Where a
 * helper works at the end of a frame, or a tween needs time, the test runs frames or waits before
 * it looks.
 */
#include "app/rich_text.h"
#include "app/translation.h"
#include "engine/anim/tweens.h"
#include "engine/io/json.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"
#include "ui/framework/ui_geometry.h"

namespace velkaro {
namespace {

constexpr TextId kCancel{"67"};
constexpr TextId kElectricity{"airdrop.electricity"};

using BaseUiTest = UiTest;

TEST_F(BaseUiTest, AManagedTweenEndsWithItsScreen) {
  Object& screen = OnCanvas("<Box/>");
  // The tween moves an object outside the screen, so its stopping can be due only to the end of
  // the screen and not to the loss of its target.
  Object& other = OnCanvas("<Box/>");
  screen.Add<BaseUi>().ManageTween(TweenScale(other, 5, 1));
  screen.DestroyNow();
  Wait(1);
  // The screen is destroyed before any time passes, so the scale must still be exactly 1.
  EXPECT_EQ(other.Scale(), Vec2(1));
}

TEST_F(BaseUiTest, TagsAreTyped) {
  EXPECT_FALSE(Ui().Tag<int>("row"));
  Ui().AddTag("row", 1);
  // A second value under the same name replaces the first. A missing tag reads as empty, while a
  // wrong type throws.
  Ui().AddTag("row", 2);
  EXPECT_EQ(Ui().Tag<int>("row"), 2);
  EXPECT_THROW(Ui().Tag<float>("row"), std::bad_any_cast);
}

TEST_F(BaseUiTest, OnlyTheEagerClearEmptiesAListWithinTheFrame) {
  Object& list = OnCanvas("<Row><Box/><Box/></Row>");
  // Kept to see the row's end: the reference reads empty once the frames have run.
  const Ref<Object> row = list.ChildAt(0);
  BaseUi::ClearChild(list);
  EXPECT_EQ(list.ChildCount(), 2);
  // The eager clear must also take off rows that the first call has already marked.
  BaseUi::ClearChildEx(list);
  EXPECT_EQ(list.ChildCount(), 0);
  Frames();
  EXPECT_FALSE(row);
}

TEST_F(BaseUiTest, LiveLabelsFollowTheLanguageWithTheirArgumentsAndSuffixes) {
  OnCanvas(R"(<Column name="S">
      <Label name="Suffixed" text="airdrop.electricity" active="false"/>
      <Label name="Joined" behaviour="I18NTextLabel" text="67" text2="dialog.ok" split="/"/>
      <Label name="Literal" behaviour="I18NTextLabel" text="67"/>
    </Column>)");
  // Suffix and arguments are set while the label is hidden, and must still be there when it is
  // shown.
  Ui().SetLabelSuffix("S/Suffixed", "!");
  Ui().SetLabelArgs("S/Suffixed", {3});
  Ui().SetShown("S/Suffixed", true);
  // Plain text replaces the translated one, so this label must stay "Otis" when the language
  // changes.
  Ui().SetLabel("S/Literal", "Otis");
  Ui().ShowDialog({kElectricity, {7}}, "Yes", {});
  const auto shown = [&] { return Text("S") + " " + Text("Dialog"); };
  EXPECT_EQ(shown(), "Electricity x3! Cancel/OK Otis Electricity x7 Cancel Yes");

  EXPECT_THAT(At("S/Suffixed").Get<Label>().Text(), testing::HasSubstr(std::string(NonBreakingSpace)));

  I18NTranslation::SetLanguage(I18NEnum::Chinese);
  EXPECT_EQ(shown(), "电力 x3! 取消/确定 Otis 电力 x7 取消 Yes");
  // The suffix belongs to the label, not to its text, so it is kept when a new text is set.
  Ui().SetLabel("S/Suffixed", kCancel);
  EXPECT_EQ(Text("S/Suffixed"), "取消!");
}

TEST_F(BaseUiTest, ViewsFollowTheLanguageEvenWhileHidden) {
  OnCanvas(R"(<Column name="S">
      <Box name="Cn" behaviour="I18CnShow"/>
      <Box name="En" behaviour="I18EnShow"/>
      <Label name="Text" behaviour="I18AutoSize" font-size="30"/>
      <Image name="Logo" behaviour="I18Image" picture="Icon/day" pictures="Japanese Icon/night"/>
    </Column>)");
  // Japanese comes first and hides "Cn"; the next language must bring it back, though it was
  // hidden at the change. Traditional Chinese counts as Chinese and keeps the size of 30, the
  // others get 28. A language without a picture of its own falls back to the default one.
  for (const auto& [language, chinese, size, picture] :
       {std::tuple{I18NEnum::Japanese, false, 28.0f, "Icon/night"},
        {I18NEnum::ChineseTw, true, 30.0f, "Icon/day"},
        {I18NEnum::English, false, 28.0f, "Icon/day"}}) {
    I18NTranslation::SetLanguage(language);
    EXPECT_EQ(At("S/Cn").IsActive(), chinese);
    EXPECT_EQ(At("S/En").IsActive(), !chinese);
    EXPECT_EQ(At("S/Text").Get<Label>().FontSize(), size);
    EXPECT_EQ(At("S/Logo").Get<Image>().GetPicture(), &Picture::Load(picture));
  }
}

TEST_F(BaseUiTest, EdgesAndOvershootsAreInScreenPixels) {
  // The box lies flush in the corner of a canvas 1920 wide: x from 1720 to 1920, y from 0 to 100.
  // Its centre is therefore (1820, 50), and the pivot at the top left has no say in it.
  Object& box = OnCanvas(R"(<Box size="200 100" anchor="bottom-right" pivot="top-left"/>)");
  EXPECT_EQ(MyHelper::BottomPos(box), Vec2(1820, 0));
  EXPECT_EQ(MyHelper::RightPos(box), Vec2(1920, 50));
  EXPECT_EQ(MyUtil::ConvertLocalPosToWorldPos(box), Vec2(1820, 50));
  Vec2 overshoot;
  EXPECT_FALSE(MyHelper::IsOffScreen(box, overshoot));
  // Pushed 30 past the right edge and 5 below the bottom; the signs tell the side.
  box.SetAnchoredPosition({30, -5});
  EXPECT_TRUE(MyHelper::IsOffScreen(box, overshoot));
  EXPECT_EQ(overshoot, Vec2(30, -5));
}

TEST_F(BaseUiTest, TheTreeDumpListsWhatIsActiveByItsPath) {
  const Object& root = OnCanvas(R"(<Screen>
      <Row anchor="bottom-left"><Box name="A" size="10 20"><Box name="B"/></Box></Row>
      <Box name="Off" active="false"/>
    </Screen>)");
  const Json dump = Json::Parse(StringUtil::PrintTransform(root));
  // The row has no name and adds no level to the dump, so "A" is found at the top. It starts at
  // the origin, which makes its upper corner equal to its size.
  EXPECT_EQ(dump.At("A").At("boundsMax").AsString(), "(10.00, 20.00, 0.00)");
  EXPECT_TRUE(dump.At("A").At("child").Find("B"));
  EXPECT_FALSE(dump.Find("Off"));
}

TEST_F(BaseUiTest, APictureIsFittedIntoASquareWithItsShapeKept) {
  auto& image =
      OnCanvas(R"(<Box size="300 50"><Image name="Art" picture="Postcard/1"/></Box>)").Get<Image>("Art");
  const Vec2 shape = image.GetPicture()->Size();
  // A side of 0 means the parent's longer side, here 300 of 300 by 50. The picture's longer side
  // takes that length: a shape of 600 by 400 at 80 becomes 80 by 53.3.
  for (const auto& [given, side] : {std::pair{80.0f, 80.0f}, {0.0f, 300.0f}}) {
    MyUtil::ImageFitParent(image, given);
    EXPECT_LT(Distance(image.Get<Widget>().Size(), shape * side / std::max(shape.x, shape.y)), 0.01f);
  }
}

}  // namespace
}  // namespace velkaro
