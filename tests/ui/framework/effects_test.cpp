/*
 * Plays the ready-made animations on small objects and compares positions, opacities, texts or
 * pictures at chosen moments. Some checks come straight after the call, because an effect must
 * already stand at its start before a frame is drawn; others wait until just before or after a
 * change is due. Watch steps frame by frame and collects the texts a label passes through. Several
 * tests stop game time first, to show that the effect runs on regardless.
 */
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/ui_test.h"
#include "ui/framework/effects/anim_helper.h"
#include "ui/framework/effects/show_hide_anim.h"
#include "ui/framework/effects/text_number_roll_to_anim.h"

namespace velkaro {
namespace {

using testing::ElementsAre;

class EffectsTest : public UiTest, public Tracked {
 protected:
  // The texts that a label goes through, beginning with the present one.
  std::vector<std::string> Watch(const Label& label, float seconds) {
    std::vector<std::string> texts{label.PlainText()};
    for (float time = 0; time < seconds; time += kFrame) {
      Frames();
      // Only changes are kept, so a text that stands for many frames is listed once, and an
      // expected list gives the order of the texts but not how long each lasted.
      if (label.PlainText() != texts.back()) texts.push_back(label.PlainText());
    }
    return texts;
  }
};

TEST_F(EffectsTest, EachPresetStartsAtOnceAndEndsWhereItShould) {
  using namespace AnimHelper;
  struct Case {
    std::function<Tween(Object&)> play;
    Vec2 from;
    float opacity;
    Vec2 to;
  };
  // The box is 300 by 50, which gives the offsets below: a wipe up starts one height lower, 10 -
  // 50 = -40, a wipe left one width to the right, 100 + 300 = 400, and a move with a margin of 20
  // starts or ends at 100 - 300 - 20 = -220 or 100 + 300 + 20 = 420.
  const Vec2 rest{100, 10};
  for (const Case& c :
       std::vector<Case>{{[](Object& box) { return MyAnchoredPosY(box, 1); }, {100, -40}, 1, rest},
                         {[](Object& box) { return MyWipeUp(box, 1); }, {100, -40}, 0, rest},
                         {[](Object& box) { return MyWipeLeft(box, 1); }, {400, 10}, 0, rest},
                         {[](Object& box) { return MyWipeRight(box, 1); }, {-200, 10}, 0, rest},
                         {[](Object& box) { return MyFadeIn(box, 1); }, rest, 0, rest},
                         {[](Object& box) { return MyLeftMoveIn(box, 1, 20); }, {-220, 10}, 1, rest},
                         {[](Object& box) { return MyRightMoveIn(box, 1, 20); }, {420, 10}, 1, rest},
                         {[](Object& box) { return MyMoveToLeft(box, 1, 20); }, rest, 1, {-220, 10}},
                         {[](Object& box) { return MyMoveToRight(box, 1, 20); }, rest, 1, {420, 10}}}) {
    Object& box = OnCanvas(R"(<Box size="300 50" at="100 10"/>)");
    const Tween tween = c.play(box);
    // No frame has run since the call, so a preset that waited for its first update would fail
    // here, and on screen would flash at its resting place.
    EXPECT_EQ(box.AnchoredPosition(), c.from);
    EXPECT_EQ(box.Get<Widget>().Opacity(), c.opacity);
    tween.Complete();
    EXPECT_EQ(box.AnchoredPosition(), c.to);
    // Opacity ends at 1 even for the two moves that carry the box away; they do not fade it.
    EXPECT_EQ(box.Get<Widget>().Opacity(), 1);
  }
}

TEST_F(EffectsTest, APopupSlidesWhilePausedAndLeavesOnlyOnce) {
  Object& box = OnCanvas(R"(<Box behaviour="ShowHideAnim" size="300 50" at="0 7"/>)");
  auto& popup = box.Get<ShowHideAnim>();
  std::string done;
  const auto note = [&](char mark) { return Action(this, [&done, mark] { done += mark; }); };
  Time().SetScale(0);
  // The popup has not been shown yet, so this Hide must not report: no 'x' may turn up in the
  // marks.
  popup.Hide(AnimDirection::LeftToRight, 0.3f, note('x'));
  popup.Show(AnimDirection::RightToLeft, 0.3f, note('s'));
  EXPECT_EQ(box.AnchoredPosition(), Vec2(300, 7));
  Wait(0.4f);
  EXPECT_EQ(box.AnchoredPosition(), Vec2(0, 7));

  popup.Hide(AnimDirection::RightToLeft, 0.3f, note('h'));
  // A Hide during a Hide changes nothing. Had it taken over, the box would end at 300 instead of
  // -300 and 'x' would be noted.
  popup.Hide(AnimDirection::LeftToRight, 0.3f, note('x'));
  Wait(0.4f);
  EXPECT_EQ(box.AnchoredPosition(), Vec2(-300, 7));
  EXPECT_EQ(done, "sh");
}

TEST_F(EffectsTest, ANumberRollsInAtMostTwentyStepsAlsoWhilePaused) {
  auto& label =
      OnCanvas(R"(<Label behaviour="TextNumberRollToAnim" literal="0" duration="1"/>)").Get<Label>();
  auto& roll = label.Get<TextNumberRollToAnim>();
  Time().SetScale(0);
  roll.SetNum(45);
  const std::vector<std::string> texts = Watch(label, 1.4f);
  ASSERT_EQ(texts.size(), 21u);
  // The step is 45 / 20 = 2 in whole numbers. SetNum takes the first at once, so the texts run 2,
  // 4 and so on to 40, and the last one jumps to 45 to make up the remainder: 21 texts in all.
  EXPECT_THAT((std::array{texts[0], texts[19], texts[20]}), ElementsAre("2", "40", "45"));

  roll.SetNum(1000);
  // Setting a text without rolling also ends the roll towards 1000; otherwise its numbers would
  // mix with the steps from 7 down to 3.
  roll.SetText("7", false);
  roll.SetText("3", true);
  EXPECT_THAT(Watch(label, 1.4f), ElementsAre("6", "5", "4", "3"));

  roll.SetText("-2000000000", false);
  roll.SetNum(2'000'000'000);
  // The distance of 4,000,000,000 does not fit in 32 bits. A twentieth of it is 200,000,000, so
  // the first step lands on -1,800,000,000.
  EXPECT_EQ(label.Text(), "-1800000000");
}

TEST_F(EffectsTest, APatternRollsEachOfItsNumbersByOne) {
  // The raw string needs the delimiter x because the pattern ends in a bracket followed by a
  // quote, which would close a plain one.
  auto& label = OnCanvas(R"x(<Label behaviour="TextNumberRollToAnim" literal="HP 3/10!" duration="1"
                                    pattern="(\d+)/(\d+)"/>)x")
                    .Get<Label>();
  auto& roll = label.Get<TextNumberRollToAnim>();
  roll.SetText("4/7", true);
  // Only the captured numbers are replaced, so "HP " and "!" stay. The first goes from 3 to 4 in
  // one step and then waits while the second goes on from 10 to 7.
  EXPECT_THAT(Watch(label, 1.2f), ElementsAre("HP 4/9!", "HP 4/8!", "HP 4/7!"));
  roll.SetText("full", true);
  // "full" holds no numbers for the pattern to find, so there is nothing to roll and the text
  // stays.
  roll.SetNum(1, 2);
  EXPECT_THAT(Watch(label, 1.2f), ElementsAre("full"));
}

TEST_F(EffectsTest, TypingCountsCharactersAndNeverShowsHalfATag) {
  auto& label = OnCanvas(R"(<Label behaviour="VerbatimText" literal="a&lt;color=#FF0000>夜&lt;/color>b"/>)")
                    .Get<Label>();
  Frames();
  // The character between the tags takes several bytes but appears in one step, and the tags add
  // no step of their own.
  EXPECT_THAT(Watch(label, 0.5f), ElementsAre("", "a", "a夜", "a夜b"));
}

TEST_F(EffectsTest, ACoolDownCountsGameSecondsAndHidesAtZero) {
  Object& cover =
      OnCanvas(R"(<Box behaviour="NumColling" active="false"><Label name="Text" literal="3"/></Box>)");
  cover.SetActive(true);
  EXPECT_THAT(Watch(cover.Get<Label>("Text"), 2.9f), ElementsAre("3", "2", "1"));
  Wait(0.2f);
  EXPECT_FALSE(cover.IsActiveSelf());
  // The count is already spent, so switching the cover on again does not restart it from 3: it is
  // off again before SetActive returns.
  cover.SetActive(true);
  EXPECT_FALSE(cover.IsActiveSelf());
}

TEST_F(EffectsTest, SpritesPlayOnceLoopOrRestBetweenPasses) {
  // Returned as a Ref and not a reference, because the sprite that plays once destroys itself and
  // the test must still be able to ask about it.
  const auto flipBook = [this](std::string_view attributes) -> Ref<Sprite> {
    return InWorld(fmt::format(R"(<Sprite sprites="Icon/day Icon/night" {}/>)", attributes)).Get<Sprite>();
  };
  const auto once = flipBook(R"(behaviour="SpritesAnim")");
  const auto hiding = flipBook(R"(behaviour="SpritesAnim" finish-hide="true")");
  const auto looping = flipBook(R"(behaviour="SpritesAnim" loop="true" interval="0.15")");
  const auto resting = flipBook(R"(behaviour="SpriteAnimation")");
  const Picture* first = &Picture::Load("Icon/day");
  Wait(0.2f);
  EXPECT_FALSE(once);
  EXPECT_FALSE(hiding->Self().IsActive());
  // With an interval of 0.15 the second picture shows from 0.15 to 0.3 seconds and the first again
  // until 0.45, which the checks at 0.2 and 0.35 rely on.
  EXPECT_NE(looping->GetPicture(), first);
  Wait(0.15f);
  EXPECT_EQ(looping->GetPicture(), first);
  EXPECT_NE(resting->GetPicture(), first);
  Wait(0.12f);
  EXPECT_EQ(resting->GetPicture(), first);
}

TEST_F(EffectsTest, ALogoAndABannerComeStayAndGo) {
  auto& logo = OnCanvas(R"(<Image behaviour="Logo" picture="Icon/day"/>)").Get<Image>();
  const Object& banner =
      OnCanvas(R"(<Box behaviour="TopDownOutAnim" size="300 80" anchor="top" down-duration="1"
                                          stay-duration="1.5" top-duration="0.5"/>)");
  // Out of sight means its height of 80 plus 5 above the resting place. Coming down, staying and
  // leaving take 1 + 1.5 + 0.5 = 3 seconds, so the check after about 2.3 falls in the stay and the
  // one after about 3.1 past the end.
  EXPECT_EQ(banner.AnchoredPosition().y, 85);
  Frames(2);
  EXPECT_LT(logo.Alpha(), 0.1f);
  Wait(2.3f);
  EXPECT_EQ(logo.Alpha(), 1);
  EXPECT_EQ(logo.Self().Scale(), Vec2(1));
  EXPECT_EQ(banner.AnchoredPosition().y, 0);
  Wait(0.8f);
  EXPECT_EQ(logo.Alpha(), 0);
  EXPECT_EQ(banner.AnchoredPosition().y, 85);
}

}  // namespace
}  // namespace velkaro
