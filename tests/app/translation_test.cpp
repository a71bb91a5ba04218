/*
 * Checks the language the game starts in, how a change is announced and stored, how texts are
 * filled with arguments, and how colour tags are removed. StartIn plays one start for a given
 * locale: it sets LANGUAGE, resets the device and runs InitLanguage. A language in PersistentData
 * takes precedence over that locale if it parses.
 */
#include "app/translation.h"

#include <cstdlib>

#include "app/persistent_data.h"
#include "app/rich_text.h"
#include "config/tables.h"
#include "engine/app/device.h"
#include "engine/core/signal.h"
#include "support/fresh_test.h"

namespace velkaro {
namespace {

using namespace I18NTranslation;

constexpr TextId kInfirmary{"179"};
constexpr TextId kBell{"1889"};
constexpr TextId kNoText{"no.such.text"};

class TranslationTest : public FreshTest {
 protected:
  TranslationTest() { TablesUtil::Load(); }
  // The variable belongs to the process, so without this the last locale would reach later tests.
  ~TranslationTest() override { unsetenv("LANGUAGE"); }

  static I18NEnum StartIn(const char* locale) {
    setenv("LANGUAGE", locale, 1);
    Device() = {};
    InitLanguage();
    return GetLanguage();
  }
};

TEST_F(TranslationTest, StartsInTheSystemsLanguageIfThatIsOffered) {
  using enum I18NEnum;
  // Korean and Spanish systems start in English. A list such as ja_JP:zh_TW goes by its first
  // entry.
  const std::pair<const char*, I18NEnum> cases[] = {
      {"zh_CN.UTF-8", Chinese},  {"zh", Chinese},    {"zh_TW.UTF-8", ChineseTw}, {"zh_HK", ChineseTw},
      {"ja_JP:zh_TW", Japanese}, {"ko_KR", English}, {"es_ES", English},         {"C", English}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(StartIn(locale), language) << locale;
}

TEST_F(TranslationTest, AStoredLanguageWinsIfItParses) {
  using enum I18NEnum;
  // A name or a number is accepted. The lower-case english does not parse, so the locale's
  // Japanese is used.
  const std::pair<const char*, I18NEnum> cases[] = {
      {"Korean", Korean}, {"1", ChineseTw}, {"english", Japanese}};
  for (const auto& [stored, language] : cases) {
    PersistentData::SetString(kLanguageKey, stored);
    EXPECT_EQ(StartIn("ja_JP"), language) << stored;
  }
}

TEST_F(TranslationTest, AChangeReachesListenersThenLabelsAndIsRemembered) {
  std::vector<std::string> heard;
  const Tracked owner;
  // Connected first but heard second: the order comes from the two signals, not from the order of
  // connection. The new text is already in place by then.
  OnUpdateTranslation().Connect(owner, [&] { heard.push_back(Translate(kInfirmary)); });
  OnLanguageChange().Connect(owner, [&](I18NEnum language) { heard.push_back(EnumName(language)); });
  SetLanguage(I18NEnum::Chinese);
  SetLanguage(I18NEnum::ChineseTw);
  EXPECT_THAT(heard, testing::ElementsAre("Chinese", "医疗室", "ChineseTw", "醫療室"));

  Restart();
  EXPECT_EQ(StartIn("en_GB"), I18NEnum::ChineseTw);
}

TEST_F(TranslationTest, FormatsWhatFitsAndShowsTheRestAsItIs) {
  TablesUtil::SetCell("TbLanguage", kInfirmary.Key(), "English", "{0} of {1}");
  TablesUtil::SetCell("TbLanguage", kBell.Key(), "English", "and {2}");
  EXPECT_EQ(Translate(kInfirmary, {3, "ten"}), "3 of ten");
  // One argument cannot fill {1}, so the whole pattern is shown untouched.
  EXPECT_EQ(Translate(kInfirmary, {3}), "{0} of {1}");
  // Both patterns draw on the same argument list, which is why the second one asks for {2}.
  EXPECT_EQ(FormatText2(kInfirmary, kBell, {1, 2, 3}, "!", ", "), "1 of 2, and 3!");
  // Without a second text the separator is dropped and the ending stays; without a first text, as
  // below, the result is empty.
  EXPECT_EQ(FormatText2(kInfirmary, kNoText, {1, 2}, "!", ", "), "1 of 2!");
  EXPECT_EQ(FormatText2(kNoText, kBell, {}, "!", ", "), "");
}

TEST(RichTextTest, OnlyTheFirstColourStaysAndEveryPieceAppearsOnce) {
  EXPECT_EQ(StripNestedColors("plain"), "plain");
  EXPECT_EQ(StripNestedColors("a<color=red>b</color>c"), "a<color=red>b</color>c</color>");
  // The later tags go while their text d, e and f stays. The first closing tag keeps its place and
  // one more is added at the end.
  EXPECT_EQ(StripNestedColors("a<color=red>b</color>c<color=#123>d</color>e<color=#456>f</color>g"),
            "a<color=red>b</color>cdefg</color>");
  EXPECT_EQ(StripNestedColors("<color=red"), "<color=red</color>");
}

TEST(RichTextTest, RemovesColourTagsAndNothingElse) {
  // The size tag, the bare < and the unfinished colour tag at the end all have to survive.
  EXPECT_EQ(RemoveColor(WrapColor(WrapSize("1 < 2", 30), "#E36F55") + "<color="),
            "<size=30>1 < 2</size><color=");
}

}  // namespace
}  // namespace velkaro
