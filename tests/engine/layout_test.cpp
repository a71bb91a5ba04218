/*
 * Checks where widgets come to stand and how text breaks into lines. The widget tests build a
 * piece of canvas from markup and read world rectangles, with y running upwards from the bottom
 * left of a canvas 1920 by 1080. The text tests shape a string for a width and a language, and
 * look at the lines, glyphs and flags of the block that comes back. Many change something and read
 * the result with no frame between, so layout has to be up to date whenever it is read.
 */
#include "engine/app/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/scene_test.h"

namespace velkaro {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

class LayoutTest : public SceneTest {
 protected:
  // Adds the error of the corner to that of the size, so the two share one tolerance of 0.1.
  void ExpectRect(std::string_view path, Vec2 min, Vec2 size) {
    const Rect rect = At(path).Get<Widget>().WorldRect();
    EXPECT_LT(Distance(rect.min, min) + Distance(rect.Size(), size), 0.1f)
        << path << " is at " << rect.min.x << "," << rect.min.y << " and " << rect.Width() << "x"
        << rect.Height();
  }
  static std::vector<std::string> Lines(std::string_view text, float width, const std::string& language) {
    return ShapeText(text, {.size = 20}, width, language)->lines;
  }
};

TEST_F(LayoutTest, ARowSharesItsRoomAndClosesUpAtOnce) {
  // Padding leaves 600 by 80. A and two gaps take 140, and the other 460 are shared one to two:
  // 153.33 for B and 306.67 for C, which starts at 10 + 100 + 20 + 153.33 + 20 = 303.33. The
  // floating badge takes neither room nor gap and ignores the padding.
  OnCanvas(R"(<Row name="R" anchor="bottom-left" size="620 100" padding="10" gap="20">
    <Box name="A" size="100 40"/><Box name="B" size="fill"/><Box name="C" size="fill*2 20" anchor="top"/>
    <Box name="Badge" size="10" float="true" anchor="top-right"/></Row>)");
  ExpectRect("R/A", {10, 30}, {100, 40});
  ExpectRect("R/B", {130, 10}, {153.33f, 80});
  ExpectRect("R/C", {303.33f, 70}, {306.67f, 20});
  ExpectRect("R/Badge", {610, 90}, {10, 10});

  // Neither a hidden child nor a destroyed one keeps its width or its gap, so C gets all 600.
  At("R/A").SetActive(false);
  At("R/B").Destroy();
  ExpectRect("R/C", {10, 70}, {600, 20});
}

TEST_F(LayoutTest, AGridWrapsAndItsParentGrowsWithIt) {
  // Two cells and a gap take 210 of the 250, and a third would need 320. Five boxes make three
  // rows, 3 * 50 + 2 * 10 = 170 high, hanging from 1080 down to 910. The clone named 2 is the
  // fourth box, so it stands second in the second row.
  Object& grid =
      OnCanvas(R"(<Grid name="G" anchor="top-left" width="250" cell="100 50" gap="10"><Box/></Grid>)");
  for (int i = 0; i < 4; ++i) grid.ChildAt(0).CloneInto(grid).SetName(std::to_string(i));
  ExpectRect("G", {0, 910}, {250, 170});
  ExpectRect("G/2", {110, 970}, {100, 50});
}

TEST_F(LayoutTest, TheCanvasFitsEveryScreenAndThePivotMovesNothing) {
  OnCanvas(R"(<Box name="Corner" anchor="top-right" at="-24 -24" size="100"/>)");
  At("Corner").Get<Widget>().SetPivot({0, 0});
  ExpectRect("Corner", {1796, 956}, {100, 100});
  // The scale is the smaller of the two ratios to 1920 by 1080: here 2, not 2.5, and 0.5 for the
  // next size. The margin of 24 scales too: 4800 - 2 * 124 = 4552.
  Screen().SetActualSize({4800, 2160});
  ExpectRect("Corner", {4552, 1912}, {200, 200});
  Screen().SetActualSize({960, 720});
  ExpectRect("Corner", {898, 658}, {50, 50});
}

TEST_F(LayoutTest, ALabelWrapsThenShrinksThenAdmitsToOverflowing) {
  OnCanvas(
      R"(<Column name="C" width="300"><Label name="Free"/><Label name="Boxed" font-size="40" size="300 50"/></Column>)");
  Label& free = At("C/Free").Get<Label>();
  Label& boxed = At("C/Boxed").Get<Label>();
  // Free has no height of its own and can grow. Boxed is held to 300 by 50, so it has to shrink
  // its font to fit.
  for (Label* label : {&free, &boxed}) label->SetText("Twenty-two characters");
  EXPECT_EQ(boxed.LineCount(), 1);
  EXPECT_FALSE(boxed.Overflows());

  for (Label* label : {&free, &boxed})
    label->SetText("A text that is a good deal longer than its box could ever hold");
  EXPECT_EQ(free.LineCount(), 3);
  // The column follows the label that grew, while Boxed still counts as 50 though its text no
  // longer fits.
  EXPECT_FLOAT_EQ(At("C").Get<Widget>().Height(), free.TextSize().y + 50);
  EXPECT_THAT(Flaws(), ElementsAre(StartsWith("'C/Boxed' overflows")));
}

TEST_F(LayoutTest, TextBreaksAsEachLanguageWants) {
  EXPECT_THAT(Lines("rotten\u00A0apples\u00A0everywhere", 140, "en"),
              ElementsAre("rotten apples ", "everywhere"));
  // Five characters fit on a line, but none may begin with a comma, a full stop or a small kana.
  EXPECT_THAT(Lines("白天经营地，夜晚抵御敌人", 101, "zh-CN"),
              ElementsAre("白天经营", "地，夜晚抵", "御敌人"));
  // Five characters would end the first line after キ and leave the small ャ to begin the next.
  EXPECT_THAT(Lines("ひるまはキャンプを守る。", 101, "ja"),
              Each(Not(testing::AnyOf(StartsWith("ャ"), StartsWith("。")))));
}

TEST_F(LayoutTest, AKatakanaWordStaysWholeUnlessItIsLongerThanALine) {
  // An ideograph or kana is 20 wide at this size, so 181 holds nine. Nine would cut バリケード after
  // its third character, so the whole word goes down.
  EXPECT_THAT(Lines("夜はゾンビがバリケードを壊す", 181, "ja"),
              ElementsAre("夜はゾンビが", "バリケードを壊す"));
  // The middle dot parts two words, so a line may break there.
  EXPECT_THAT(Lines("パーカー・ジャケット", 181, "ja"), ElementsAre("パーカー・", "ジャケット"));
  // One that a line cannot hold breaks as a long English word does, and says so, so that a label shrinks it.
  const auto longer = ShapeText("銃はアサルトライフル", {.size = 20}, 61, "ja");
  // The size is in bytes: three kana of three bytes each, 60 wide, are the most that 61 can hold.
  EXPECT_THAT(longer->lines, Each(testing::SizeIs(testing::Le(9))));
  EXPECT_LE(longer->size.x, 61);
  EXPECT_TRUE(longer->brokeAWord);
  EXPECT_FALSE(ShapeText("夜はゾンビがバリケードを壊す", {.size = 20}, 181, "ja")->brokeAWord);
}

TEST_F(LayoutTest, ALevelStaysWithItsNumber) {
  // The widths move the end of the line across the level a little at a time, since one width alone
  // might pass by chance.
  for (const float width : {240.0f, 250.0f, 260.0f, 270.0f, 280.0f}) {
    const auto lines = Lines("梁向陽提升了2級，現為 Lv.22。", width, "zh_tw");
    EXPECT_THAT(lines, Each(Not(testing::EndsWith("Lv.")))) << width;
  }
}

TEST_F(LayoutTest, AColouredPhraseStaysOnOneLineIfOneCanHoldIt) {
  const auto lines = [](std::string_view text, float width) {
    return ShapeText(text, {.size = 20}, width, "en")->lines;
  };
  // Unmarked, the text breaks at the last space that fits. Marked as one phrase, its last two
  // words fit on a line together and go down together, but two words marked apart are no phrase.
  EXPECT_THAT(lines("rotten apples everywhere", 190), ElementsAre("rotten apples ", "everywhere"));
  EXPECT_THAT(lines("rotten <color=#B03A26>apples everywhere</color>", 190),
              ElementsAre("rotten ", "apples everywhere"));
  EXPECT_THAT(lines("rotten <b>apples</b> <b>everywhere</b>", 190),
              ElementsAre("rotten apples ", "everywhere"));
  EXPECT_THAT(lines("rotten <b>apples everywhere</b>", 190), ElementsAre("rotten ", "apples everywhere"));
  EXPECT_THAT(lines("<color=#B03A26>rotten apples everywhere</color>", 140),
              ElementsAre("rotten apples ", "everywhere"));
  // The phrase is wider than 140, so it breaks at a space, which does not count as breaking a
  // word.
  EXPECT_FALSE(
      ShapeText("<color=#B03A26>rotten apples everywhere</color>", {.size = 20}, 140, "en")->brokeAWord);
}

TEST_F(LayoutTest, AShortChineseQuotationStaysOnOneLine) {
  using testing::Contains;
  using testing::HasSubstr;
  // Each would break inside the name at this width. The line may break before an opening mark, so that the
  // word in front of it stays whole too.
  EXPECT_THAT(Lines("现在更喜欢别人叫一声“物资回收顾问”。", 281, "zh-CN"),
              ElementsAre("现在更喜欢别人叫一声\u200B", "“物资回收顾问”。"));
  EXPECT_THAT(Lines("現在更喜歡別人叫一聲「物資回收顧問」。", 281, "zh-TW"),
              Contains(HasSubstr("物資回收顧問")));
  // A quoted sentence is no name: it breaks where a line ends.
  EXPECT_THAT(Lines("现在更喜欢别人叫一声“营地里的人都还活着吗”。", 281, "zh-CN"),
              Not(Contains(HasSubstr("营地里的人都还活着吗"))));
}

TEST_F(LayoutTest, ANumberStaysWithTheChineseCharacterAfterIt) {
  // At every width, "3" never ends a line that "晚" begins, nor "25%" one that "的" begins.
  for (float width = 81; width <= 301; width += 20) {
    const std::vector<std::string> lines =
        Lines("攻击提高25%的伤害，持续3晚。也能拿来除漆。", width, "zh-CN");
    for (const std::string& line : lines) {
      EXPECT_FALSE(line.ends_with("3") || line.ends_with("%")) << width << ": " << line;
    }
  }
}

// Five characters fit. Plain filling of the first text gives 白天经营营, then 地，夜晚抵, then 御。 alone, so
// 抵 moves down to join it.
TEST_F(LayoutTest, AWrappedTextNeverEndsOnALineOfOneCharacter) {
  const struct {
    std::string text, language;
    std::vector<std::string> lines;
  } cases[] = {
      // The last character and its full stop would stand alone; the line above hands one down.
      {"白天经营营地，夜晚抵御。", "zh-CN", {"白天经营营", "地，夜晚", "抵御。"}},
      {"あいうえおか。", "ja", {"あいうえ", "おか。"}},
      // A line that the text itself begins is left as it was written.
      {"白天经营营地\n御", "zh-CN", {"白天经营营", "地", "御"}},
  };
  for (const auto& [text, language, lines] : cases)
    EXPECT_THAT(Lines(text, 101, language), testing::ElementsAreArray(lines)) << text;
}

TEST_F(LayoutTest, TagsColourAndSizeTextAndStrayOnesAreIgnored) {
  const auto block = ShapeText("a<color=#FF0000>b<size=52>c</size></color></color>d", {}, 0, "en");
  ASSERT_EQ(block->glyphs.size(), 4u);
  EXPECT_EQ(block->glyphs[2].color, Color::Rgb(0xFF0000));
  // No colour at all, rather than a default one: the second closing tag has nothing left to close.
  EXPECT_FALSE(block->glyphs[3].color);
  EXPECT_GT(block->size.y, 52);
  // A lone < is text and stays, while a colour tag with a value that makes no sense is still taken
  // out as a tag.
  EXPECT_EQ(WithoutTags("1 < 2 </size><color=nonsense>and 3 > 2"), "1 < 2 and 3 > 2");
}

TEST_F(LayoutTest, ABoldStretchIsWiderAndStrayClosingTagsAreIgnored) {
  const auto plain = ShapeText("mmmm mmmm", {.size = 26}, 0, "en");
  const auto marked = ShapeText("mmmm </b><b>mmmm</b></b>", {.size = 26}, 0, "en");
  ASSERT_EQ(marked->glyphs.size(), plain->glyphs.size());
  EXPECT_GT(marked->size.x, plain->size.x);
  // Nothing before this glyph is bold, so it starts where it does in the plain text; the stray
  // closing tag ahead of it must not shift it.
  EXPECT_EQ(marked->glyphs[4].position.x, plain->glyphs[4].position.x);
  EXPECT_EQ(WithoutTags("a <b>b</b></b> c"), "a b c");
}

// A countdown on screen shapes a new text each second for as long as the game runs.
TEST_F(LayoutTest, TextsShownOnceAreForgottenAndThoseStillShownAreKept) {
  const auto shown = ShapeText("on screen", {.size = 20}, 0, "en");
  const auto once = ShapeText("shown once", {.size = 20}, 0, "en");
  for (int second = 0; second < 10000; ++second) {
    (void)ShapeText(fmt::format("{} s", second), {.size = 20}, 0, "en");
    // Asking for the text is what keeps it. The comparison is of the blocks' identity, not their
    // words, as a text shaped anew would read the same.
    if (second % 100 == 0) {
      ASSERT_EQ(ShapeText("on screen", {.size = 20}, 0, "en"), shown) << second;
    }
  }
  EXPECT_NE(ShapeText("shown once", {.size = 20}, 0, "en"), once);
}

TEST_F(LayoutTest, LabelsFollowTheLanguageEvenWhileHidden) {
  Label& label = OnCanvas(R"(<Label text="greeting" active="false"/>)").Get<Label>();
  label.SetArgs({7});
  for (const std::string language : {"en", "ja"}) {
    // The language is captured by value, since the texts may call this after the loop's variable
    // has gone.
    Texts().Set(language, [language](TextId id, const FormatArgs& args) {
      return language + id.String() + args[0].Text();
    });
    EXPECT_EQ(label.Text(), language + "greeting7");
  }
}

TEST_F(LayoutTest, ATemplateThatWasMeasuredKeepsNoOldLanguage) {
  AddAsset("templates/Greeting.xml", R"(<Label text="greeting"/>)");
  const Template& greeting = Template::Load("Greeting");
  // Reading the height shapes the prototype's text in the first language. The copy made after the
  // switch must not inherit that text.
  EXPECT_GT(greeting.Prototype().Get<Widget>().Height(), 0);
  Texts().Set("ja", [](TextId, const FormatArgs&) { return "こんにちは"; });
  EXPECT_EQ(greeting.Instantiate(Canvas()).Get<Label>().Text(), "こんにちは");
}

}  // namespace
}  // namespace velkaro
