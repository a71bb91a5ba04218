#include <regex>
#include <set>

#include "app/translation.h"
#include "engine/core/strings.h"
#include "support/content_fixture.h"

namespace velkaro {
namespace {

using TextsTest = ContentTest;

// The arguments that a text shows. Throws on a stray brace, as the game would.
std::set<int> Placeholders(const std::string& text) {
  constexpr int kMostArguments = 20;
  const auto marker = [](int index) { return fmt::format("\a{}\b", index); };
  FormatArgs markers;
  for (int i = 0; i < kMostArguments; ++i) markers.emplace_back(marker(i));

  const std::string filled = FormatIndexed(text, markers);
  std::set<int> shown;
  for (int i = 0; i < kMostArguments; ++i) {
    if (filled.find(marker(i)) != std::string::npos) shown.insert(i);
  }
  return shown;
}

std::vector<const cfg::Language*> Pool(std::string_view module) {
  std::vector<const cfg::Language*> texts;
  for (const cfg::Language& text : Tables().TbLanguage.DataList()) {
    if (text.Module == module) texts.push_back(&text);
  }
  return texts;
}

TEST_F(TextsTest, EachIsInFourLanguagesWithTheSamePlaceholders) {
  for (const cfg::Language& text : Tables().TbLanguage.DataList()) {
    SCOPED_TRACE("Text " + text.Id);
    for (const std::string& wording : {text.English, text.ChineseHx, text.ChineseTw, text.Japanese}) {
      EXPECT_NE(Trim(wording), "");
      EXPECT_NO_THROW(EXPECT_EQ(Placeholders(wording), Placeholders(text.English)) << wording);
    }
  }
}

TEST_F(TextsTest, ThePoolsAreFull) {
  EXPECT_GE(Pool("5").size(), 30u) << "loading tips";
  EXPECT_GE(Pool("9").size(), 60u) << "first names";
  EXPECT_GE(Pool("10").size(), 60u) << "last names";
  EXPECT_GE(Pool("11").size(), 40u) << "idle lines";
  for (int credit = 78; credit <= 89; ++credit) {
    EXPECT_TRUE(Tables().TbLanguage.GetOrDefault(std::to_string(credit))) << "credit " << credit;
  }
}

// A count before the noun it counts picks the noun by the number in English, so that one is never "1 days".
TEST_F(TextsTest, EnglishCountsPickTheirNounByTheNumber) {
  const std::regex bare(
      R"(\{\d\} (days|nights|coins|points|members|levels|kinds|decoys|zombies|lives|survivors|units|items)\b)",
      std::regex::icase);
  // Nor does an article stand before a chance, which may be an 8% or an 80% one.
  const std::regex article(R"(\ba \{\d\} chance)", std::regex::icase);
  for (const cfg::Language& text : Tables().TbLanguage.DataList()) {
    EXPECT_FALSE(std::regex_search(text.English, bare)) << text.Id << ": " << text.English;
    EXPECT_FALSE(std::regex_search(text.English, article)) << text.Id << ": " << text.English;
  }
  EXPECT_EQ(TranslateInEnglish(TextId("1362"), {1}), "1 night");
  EXPECT_EQ(TranslateInEnglish(TextId("1362"), {3}), "3 nights");
}

// A first and a last name are joined with nothing between them.
TEST_F(TextsTest, EnglishFirstNamesEndInASpace) {
  for (const cfg::Language* name : Pool("9")) EXPECT_THAT(name->English, testing::EndsWith(" ")) << name->Id;
}

// Every space is a place to break a line, so "6 s" could leave the unit alone at the start of the next.
TEST_F(TextsTest, EnglishSecondsSitAgainstTheirNumbers) {
  static const std::regex kSpacedSeconds(R"(([0-9]|\})(</color>)?\s+s\b)");
  for (const cfg::Language& text : Tables().TbLanguage.DataList())
    EXPECT_FALSE(std::regex_search(text.English, kSpacedSeconds)) << text.Id << ": " << text.English;
}

}  // namespace
}  // namespace velkaro
